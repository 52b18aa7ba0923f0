/*
 * Builds a helper that adds nothing to its base: the constructor only runs the base constructor.
 */
#include "shared/window/standIn/NativeXUiHelper.h"

NativeXUiHelper::NativeXUiHelper() :
	UiParameterInterfaceHelper()
{
}
