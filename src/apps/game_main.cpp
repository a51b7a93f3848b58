#include "content/content.h"

int main() { carbox::content::RegisterContent(); }
