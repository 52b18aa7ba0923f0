/*
 * Gives the abstract drawing step its destructor, so subclasses are destroyed through base
 * pointers.
 */
#include "shared/graphics/DrawCommand.h"

DrawCommand::~DrawCommand() = default;
