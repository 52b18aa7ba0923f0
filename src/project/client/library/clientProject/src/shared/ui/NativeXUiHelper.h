#ifndef INCLUDED_NativeXUiHelper_H
#define INCLUDED_NativeXUiHelper_H

#include "shared/ui/UiHelper.h"

// The ad network's labels: "nativeX|enabled" answers whether the network is ready (the
// configuration's ad switch and a network that started; administrators are not considered)
// and the command "nativeX|ShowOffers" opens its offer list through the facade, which lets
// administrators through. Every other label goes on.
class NativeXUiHelper : public UiHelper
{
public:
	bool getBoolean(CrcString const & label, bool & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
};

#endif
