#ifndef INCLUDED_TrialpayUiHelper_H
#define INCLUDED_TrialpayUiHelper_H

#include "shared/ui/UiHelper.h"

// The offer wall's labels: "trialpay|enabled" answers the configuration's offer-wall switch
// (false while it is off, for administrators too) and the command "trialpay|ShowOffers" opens
// the wall through the facade, which lets administrators through. Every other label goes on.
class TrialpayUiHelper : public UiHelper
{
public:
	bool getBoolean(CrcString const & label, bool & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
};

#endif
