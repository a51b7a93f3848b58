/*
 * Starts the game with Carbox's content and returns RunGame's result.
 */
#include "content/content.h"

int main(int argc, char** argv) { return carbox::RunGame(carbox::content::Carbox(), argc, argv); }
