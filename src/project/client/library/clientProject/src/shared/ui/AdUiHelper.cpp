/*
 * Picks one ad at construction, when the config enables ads, and serves its image, caption,
 * display id and layout style under "ad|" labels. The config chooses the ad from the account's
 * flag and age, and the entry shown is drawn at random from that ad's captioned icon table. If any
 * step fails, m_ad stays null and every label reads empty or false. The first read of the icon
 * counts one view through a web request, which alter updates each frame. A click passes the ad's
 * event text and value to the label callback.
 */
#include "shared/ui/AdUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/ui/OneShotWebRequest.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"

#include "shared/core/Crc.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/random/Random.h"

#include <string>
#include <string_view>

namespace AdUiHelperNamespace
{
	std::string_view const cs_adDomain = "ad|";
	std::string_view const cs_adDisplay = "ad|adDisplay_";
	std::string_view const cs_adHasLayoutStyle = "ad|adHasLayoutStyle_";

	struct AdLabels
	{
		CrcString const adIcon{"ad|adIcon"};
		CrcString const adDescription{"ad|adDescription"};
		CrcString const adClicked{"ad|AdClicked"};
	};

	AdLabels const & adLabels()
	{
		static AdLabels const s_labels;
		return s_labels;
	}

	std::string const cs_noAdText;
}

using namespace AdUiHelperNamespace;

AdUiHelper::AdData::AdData() = default;

AdUiHelper::AdData::~AdData() = default;

AdUiHelper::AdUiHelper(std::shared_ptr<DynamicData> const & session, LabelCallback const & labelCallback) :
	UiHelper(),
	m_session(session),
	m_labelCallback(labelCallback),
	m_ad()
{
	chooseAd();
}

AdUiHelper::~AdUiHelper() = default;

bool AdUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_adDomain))
		return false;
	// The tail after the prefix is compared as a CRC, so a display label is true only when its
	// tail's CRC equals the chosen ad's id.
	if (UiHelperLabels::hasPrefix(label, cs_adDisplay))
		out = m_ad && m_ad->displayId == UiHelperLabels::getTailCrc(label, cs_adDisplay);
	else if (UiHelperLabels::hasPrefix(label, cs_adHasLayoutStyle))
		out = m_ad && m_ad->layoutStyleId == UiHelperLabels::getTailCrc(label, cs_adHasLayoutStyle);
	else
		return false;
	return true;
}

bool AdUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	// The image and text labels are matched exactly, without the domain check.
	if (label != adLabels().adIcon)
		return false;
	if (m_ad)
	{
		// Counting happens on the first image read, not at construction, so an ad whose icon is
		// never read is not counted.
		if (!m_ad->viewCounted)
			countView();
		out = m_ad->image;
	}
	return true;
}

bool AdUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label != adLabels().adDescription)
		return false;
	out = m_ad ? &m_ad->caption.getStdString() : &cs_noAdText;
	return true;
}

bool AdUiHelper::processUiEvent(CrcString const & label, float const value)
{
	if (label != adLabels().adClicked)
		return false;
	// A click with no ad, no event text or no callback does nothing but is still claimed.
	if (m_ad && !m_ad->eventText.isEmpty() && m_labelCallback)
		m_labelCallback(m_ad->eventText, value);
	return true;
}

void AdUiHelper::alter(float /*elapsedTime*/)
{
	if (m_ad && m_ad->viewCount)
		m_ad->viewCount->update(true);
}

std::shared_ptr<DynamicData> const & AdUiHelper::getSession() const
{
	return m_session;
}

AdUiHelper::LabelCallback const & AdUiHelper::getLabelCallback() const
{
	return m_labelCallback;
}

std::shared_ptr<AdUiHelper::AdData> const & AdUiHelper::getAd() const
{
	return m_ad;
}

void AdUiHelper::chooseAd()
{
	if (!ClientGameConfig::getAdsEnabled())
		return;
	bool const flagged = m_session && m_session->getAccountDataFlag();
	float const accountAgeDays = m_session ? m_session->getAccountAgeDays() : 0.0f;
	ClientGameConfig::Ad const ad = ClientGameConfig::chooseAd(flagged, accountAgeDays);
	if (ad.tableName.isEmpty())
		return;
	std::shared_ptr<CaptionedIconTable const> const table = CaptionedIconTableList::fetch(ad.tableName);
	if (!table || table->getNumberOfEntries() <= 0)
		return;
	// The index is drawn from 0 to the entry count minus 1, for example 0 to 2 for three entries.
	CaptionedIconTable::Entry const & entry = table->getEntry(Random::random(0, table->getNumberOfEntries() - 1));
	m_ad = std::make_shared<AdData>();
	// The ad's id is the CRC of its display name.
	m_ad->displayId = ad.adId;
	if (!entry.icon.isEmpty())
		if (std::shared_ptr<Icon const> const icon = IconList::fetch(entry.icon))
			m_ad->image = icon->getImage();
	m_ad->caption = entry.caption;
	m_ad->eventText = entry.event;
	// A missing layout style gives id 0.
	m_ad->layoutStyleId = entry.layoutStyle.isEmpty() ? 0 : entry.layoutStyle.getCrc();
}

void AdUiHelper::countView()
{
	// The ad is marked first, so even an event text outside the outgoing URL makes this check run
	// only once.
	m_ad->viewCounted = true;
	std::string const & eventText = m_ad->eventText.getStdString();
	std::string const & prefix = ClientGameConfig::getAdOutgoingUrl();
	// Only event texts that start with the outgoing URL are counted. The request path is the view
	// count path plus whatever follows that prefix in the event text.
	if (eventText.compare(0, prefix.size(), prefix) != 0)
		return;
	m_ad->viewCount = std::make_unique<OneShotWebRequest>();
	m_ad->viewCount->start(ClientGameConfig::getAdViewCountPath() + eventText.substr(prefix.size()));
}
