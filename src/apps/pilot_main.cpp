/*
 * Starts the pilot with Carbox's content and returns RunPilot's result.
 */
#include "content/content.h"

int main(int argc, char** argv) { return carbox::RunPilot(carbox::content::Carbox(), argc, argv); }
