/*
 * Default-constructs the base helper and holds no state of its own.
 */
#include "shared/window/standIn/TrialpayUiHelper.h"

TrialpayUiHelper::TrialpayUiHelper() :
	UiParameterInterfaceHelper()
{
}
