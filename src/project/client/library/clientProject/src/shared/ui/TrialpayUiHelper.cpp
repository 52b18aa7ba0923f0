/*
 * Answers the "trialpay" labels: the enabled flag comes from the client configuration, and the
 * ShowOffers event opens the offers through TrialpayInterface.
 */
#include "shared/ui/TrialpayUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/service/TrialpayInterface.h"

#include "shared/core/CrcString.h"

namespace TrialpayUiHelperNamespace
{
	CrcString const & getTrialpayEnabledLabel()
	{
		static CrcString const s_label("trialpay|enabled");
		return s_label;
	}

	CrcString const & getTrialpayShowOffersLabel()
	{
		static CrcString const s_label("trialpay|ShowOffers");
		return s_label;
	}
}

using namespace TrialpayUiHelperNamespace;

bool TrialpayUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Any other label is left to other helpers by returning false.
	if (label != getTrialpayEnabledLabel())
		return false;
	out = ClientGameConfig::getTrialpayEnabled();
	return true;
}

bool TrialpayUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (label != getTrialpayShowOffersLabel())
		return false;
	// The event's value is ignored; any ShowOffers event opens the offers.
	TrialpayInterface::showOffers();
	return true;
}
