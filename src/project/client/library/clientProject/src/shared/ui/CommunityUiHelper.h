#ifndef INCLUDED_CommunityUiHelper_H
#define INCLUDED_CommunityUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/utility/IconListCache.h"

#include <functional>
#include <memory>

class CaptionedIconTable;

// The community page of the status screen (labels "community|"): the entries of the captioned
// icon table "captionedicontable/community.cit", each an icon, a caption and an event text.
// Activating an entry hands its event text to the host, with the value 0, as if a control of
// the page had sent it, so the table alone decides what each entry does.
class CommunityUiHelper : public UiHelper
{
public:
	static char const * const cms_tableName;

	// The host's event entry: a label and its value.
	typedef std::function<void(CrcString const &, float)> LabelCallback;

	explicit CommunityUiHelper(LabelCallback const & labelCallback);
	~CommunityUiHelper() override;

	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// No entry is selected on a page shown anew.
	void activate(CrcString const & name, std::shared_ptr<UiPage> const & first, std::shared_ptr<UiPage> const & second, UiParameterInterface & owner) override;

	int32 getSelection() const;
	std::shared_ptr<CaptionedIconTable const> const & getTable() const;

private:
	CommunityUiHelper(CommunityUiHelper const &) = delete;
	CommunityUiHelper & operator=(CommunityUiHelper const &) = delete;

	int32 m_selection;
	IconListCache m_iconCache;
	std::shared_ptr<CaptionedIconTable const> const m_table;
	LabelCallback const m_labelCallback;
};

#endif
