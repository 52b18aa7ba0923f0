#ifndef INCLUDED_NativeXUiHelper_H
#define INCLUDED_NativeXUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

// Stand-in for the offer wall's helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. The status-screen helpers replace it.
class NativeXUiHelper : public UiParameterInterfaceHelper
{
public:
	NativeXUiHelper();
};

#endif
