#ifndef INCLUDED_TrialpayUiHelper_H
#define INCLUDED_TrialpayUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

// Stand-in for the sponsored offers' helper on the status screen: it keeps what it was made
// with and answers nothing, so every label goes on. The status-screen helpers replace it.
class TrialpayUiHelper : public UiParameterInterfaceHelper
{
public:
	TrialpayUiHelper();
};

#endif
