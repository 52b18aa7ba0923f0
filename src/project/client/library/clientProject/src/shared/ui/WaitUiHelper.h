#ifndef INCLUDED_WaitUiHelper_H
#define INCLUDED_WaitUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>
#include <string>

class DynamicData;

// The loading tip of the waiting pages (domain "wait"): whether to show it (the client game
// configuration's tip switch and a tip in the session model), whether it has an icon, the
// icon and the caption. The caption and icon answer whatever tip the session holds, also with
// the switch off; only the display flags follow the switch.
class WaitUiHelper : public UiHelper
{
public:
	explicit WaitUiHelper(std::shared_ptr<DynamicData> const & session);
	~WaitUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;

private:
	WaitUiHelper(WaitUiHelper const &) = delete;
	WaitUiHelper & operator=(WaitUiHelper const &) = delete;

	std::shared_ptr<DynamicData> const m_session;
	// The answer of "wait|tipCaption", rebuilt on each request.
	std::string m_caption;
};

#endif
