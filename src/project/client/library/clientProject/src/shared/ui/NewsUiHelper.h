#ifndef INCLUDED_NewsUiHelper_H
#define INCLUDED_NewsUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/network/NetworkAddress.h"
#include "shared/utility/IconListCache.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AsyncDnsResolver;
class CaptionedIconTable;
class HttpStream;

// The news page of the status screen (labels "news|"): the game's and the company's news, each
// the rows of a captioned icon table, starting with the shipped "captionedicontable/news/game.cit"
// and "…/company.cit". When the configuration's news switch is on, fresh copies of both are
// downloaded from the game's web server: its addresses are looked up and shuffled, and each
// round asks one address for both tables until both arrived or the addresses ran out. A
// download replaces the shared table's entries only when it reads whole. Activating a row
// hands its event text to the host with the value 0; a downloaded row may only open a link or
// switch the status page, since plain HTTP can be tampered with.
class NewsUiHelper : public UiHelper
{
public:
	// The host's event entry: a label and its value.
	typedef std::function<void(CrcString const &, float)> LabelCallback;

	struct NewsList
	{
		std::shared_ptr<CaptionedIconTable> table;
		int32 selection = -1;
		// Empty when none is in flight.
		std::shared_ptr<HttpStream> download;
	};

	static char const * const cms_gameTableName;
	static char const * const cms_companyTableName;

	explicit NewsUiHelper(LabelCallback const & labelCallback);
	~NewsUiHelper() override;

	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// No row is selected on a page shown anew.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;
	// Polls the look-up and advances the downloads, once a frame.
	void alter(float elapsedTime) override;

	// The events a downloaded row may fire: links ("url|") and status page switches.
	static bool isAllowedDownloadedEvent(std::string_view event);

	// Null for an unknown key.
	NewsList const * findList(std::string_view key) const;
	bool isResolving() const;
	bool isDownloading() const;
	std::vector<NetworkAddress> const & getAddresses() const;

private:
	NewsUiHelper(NewsUiHelper const &) = delete;
	NewsUiHelper & operator=(NewsUiHelper const &) = delete;

	// The list a label's tail names and the row it gives, or the default row without one.
	NewsList * readLabel(CrcString const & label, std::string_view prefix, int32 defaultRow, int32 & row);
	void startRound();

	std::map<std::string, NewsList, std::less<>> m_lists;
	IconListCache m_iconCache;
	std::shared_ptr<AsyncDnsResolver> m_resolver;
	std::vector<NetworkAddress> m_addresses;
	LabelCallback const m_labelCallback;
};

#endif
