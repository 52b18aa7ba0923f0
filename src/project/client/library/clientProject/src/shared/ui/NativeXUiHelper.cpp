/*
 * Compares each label against a function-local static CrcString, built on first use, and hands the
 * one boolean and the one command to the NativeX facade; any other label returns false so that
 * another helper may answer it.
 */
#include "shared/ui/NativeXUiHelper.h"

#include "shared/service/NativeX.h"

#include "shared/core/CrcString.h"

namespace NativeXUiHelperNamespace
{
	CrcString const & getNativeXEnabledLabel()
	{
		static CrcString const s_label("nativeX|enabled");
		return s_label;
	}

	CrcString const & getNativeXShowOffersLabel()
	{
		static CrcString const s_label("nativeX|ShowOffers");
		return s_label;
	}
}

using namespace NativeXUiHelperNamespace;

bool NativeXUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (label != getNativeXEnabledLabel())
		return false;
	out = NativeX::isReady();
	return true;
}

bool NativeXUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (label != getNativeXShowOffersLabel())
		return false;
	NativeX::showOffers();
	return true;
}
