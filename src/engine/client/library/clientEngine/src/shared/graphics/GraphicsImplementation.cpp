/*
 * Gives the renderer contract its out-of-line, defaulted virtual destructor.
 */
#include "shared/graphics/GraphicsImplementation.h"

Graphics::Implementation::~Implementation() = default;
