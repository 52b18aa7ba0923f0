#ifndef INCLUDED_AdUiHelper_H
#define INCLUDED_AdUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <functional>
#include <memory>

class DynamicData;
class OneShotWebRequest;

// One advertisement on a screen ("ad|"): drawn at construction from the configuration's
// weighted ads (the early list for a new or flagged account), it answers the ad's picture,
// caption, display and layout, and hands its click command, with the click's value, to the
// host. The first time its picture is asked, an ad that links out through the configured
// ad-link prefix counts a view on the account web server, once.
class AdUiHelper : public UiHelper
{
public:
	// The host's command handler: a label and its value.
	typedef std::function<void(CrcString const &, float)> LabelCallback;

	// The chosen ad.
	struct AdData
	{
		AdData();
		~AdData();
		AdData(AdData const &) = delete;
		AdData & operator=(AdData const &) = delete;

		uint32 displayId = 0;
		std::shared_ptr<UiImage const> image;
		CrcString caption;
		CrcString eventText;
		uint32 layoutStyleId = 0;
		bool viewCounted = false;
		std::unique_ptr<OneShotWebRequest> viewCount;
	};

	AdUiHelper(std::shared_ptr<DynamicData> const & session, LabelCallback const & labelCallback);
	~AdUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void alter(float elapsedTime) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	LabelCallback const & getLabelCallback() const;
	// Empty when no ad was chosen.
	std::shared_ptr<AdData> const & getAd() const;

private:
	AdUiHelper(AdUiHelper const &) = delete;
	AdUiHelper & operator=(AdUiHelper const &) = delete;

	void chooseAd();
	void countView();

	std::shared_ptr<DynamicData> const m_session;
	LabelCallback const m_labelCallback;
	std::shared_ptr<AdData> m_ad;
};

#endif
