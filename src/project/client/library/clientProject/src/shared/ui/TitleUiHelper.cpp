/*
 * Drives the title chooser of the status page. Its list puts the no-title entry in row 0, the
 * guild name in row 1 when the property has a guild, and the property's titles in the rows after
 * that. That layout lives in getNumberOfEntries, getEntryId and getEntryText, and both the
 * constructor's preselection and apply map between rows and option values through them. The shown
 * title comes from the object's title-display character option: 0 means none, and the guild-name
 * option id means the guild name. Selecting a row only moves m_selectedIndex; apply sends a
 * message and changes nothing locally.
 */
#include "shared/ui/TitleUiHelper.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"

#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerMessages.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/TitleTable.h"

#include "shared/object/Object.h"

#include <string_view>

namespace TitleUiHelperNamespace
{
	CrcString const cs_hasTitle("status|hasTitle");
	CrcString const cs_numberOfItems("status|titlesNumberOfItems");
	CrcString const cs_selectedItemIndex("status|titlesSelectedItemIndex");
	CrcString const cs_title("status|title");
	CrcString const cs_selectedTitle("status|titlesSelectedTitle");
	CrcString const cs_setTitleToSelected("status|TitlesSetTitleToSelected");
	std::string_view const cs_itemNamePrefix = "status|titlesItemName_";
	std::string_view const cs_selectedItemPrefix = "status|TitlesSelectedItem_";

	std::string const cs_noText;
}

using namespace TitleUiHelperNamespace;

TitleUiHelper::TitleUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object) :
	UiHelper(),
	m_session(session),
	m_object(object),
	m_selectedIndex(0)
{
	// Preselection reads the option of the session's player but takes the entry list from
	// m_object's property; without either of them, row 0 stays selected.
	Object * const player = m_session->getPlayer().get();
	PlayerProperty const * const property = getPlayerProperty();
	if (!player || !property)
		return;
	uint32 const value = getOptionValue(player);
	bool const guild = !property->getGuildName().empty();
	// This is the inverse of getEntryId: with a guild and an option equal to the property's title
	// at index 2, the row is 1 + 1 + 2 = 4.
	if (value == 0)
		m_selectedIndex = 0;
	else if (value == TitleTable::getGuildNameOptionId())
		m_selectedIndex = 1;
	else
		m_selectedIndex = 1 + (guild ? 1 : 0) + property->getTitleIndex(value);
}

TitleUiHelper::~TitleUiHelper() = default;

bool TitleUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (label != cs_hasTitle)
		return false;
	if (m_object)
	{
		uint32 const value = getOptionValue(m_object.get());
		// Only a real title counts; no title (0) and the guild-name option both answer false.
		out = value != 0 && value != TitleTable::getGuildNameOptionId();
	}
	else
		out = false;
	return true;
}

bool TitleUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (label == cs_numberOfItems)
	{
		PlayerProperty const * const property = getPlayerProperty();
		out = property ? getNumberOfEntries(*property) : 0;
		return true;
	}
	if (label == cs_selectedItemIndex)
	{
		out = m_selectedIndex;
		return true;
	}
	return false;
}

bool TitleUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (label == cs_title)
	{
		uint32 const value = m_object ? getOptionValue(m_object.get()) : 0;
		// The guild name and no title both show the empty text here, unlike in the list rows.
		out = value != 0 && value != TitleTable::getGuildNameOptionId() ? &TitleTable::getTitleByCrc(value) : &cs_noText;
		return true;
	}
	int32 index = 0;
	if (label == cs_selectedTitle)
		index = m_selectedIndex;
	else if (!UiHelperLabels::readIndex(label, cs_itemNamePrefix, index))
		return false;
	PlayerProperty const * const property = getPlayerProperty();
	out = property ? &getEntryText(*property, index) : &cs_noText;
	return true;
}

bool TitleUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	int32 index = 0;
	if (UiHelperLabels::readIndex(label, cs_selectedItemPrefix, index))
	{
		// A row that is not in the list selects nothing: applying it would send "no title".
		PlayerProperty const * const property = getPlayerProperty();
		if (property && UiHelperLabels::isInList(index, static_cast<size_t>(getNumberOfEntries(*property))))
			m_selectedIndex = index;
		return true;
	}
	if (label == cs_setTitleToSelected)
	{
		apply();
		return true;
	}
	return false;
}

int32 TitleUiHelper::getSelectedIndex() const
{
	return m_selectedIndex;
}

// ======================================================================

PlayerProperty * TitleUiHelper::getPlayerProperty() const
{
	return m_object ? PlayerProperty::find(*m_object) : nullptr;
}

uint32 TitleUiHelper::getOptionValue(Object * const object) const
{
	return static_cast<uint32>(CharacterOptionTable::getValueOrDefault(object, TitleTable::getTitleDisplayOptionId()));
}

int32 TitleUiHelper::getNumberOfEntries(PlayerProperty const & property) const
{
	// There is one no-title row, one guild row when there is a guild, and then one row per title,
	// so a guild and 3 titles give 5 rows.
	return 1 + (property.getGuildName().empty() ? 0 : 1) + property.getNumberOfTitles();
}

uint32 TitleUiHelper::getEntryId(PlayerProperty const & property, int32 const index) const
{
	bool const guild = !property.getGuildName().empty();
	if (index <= 0)
		return 0;
	if (guild && index == 1)
		return TitleTable::getGuildNameOptionId();
	// Rows past the fixed ones index the titles: with a guild, row 4 asks for title 2.
	return property.getTitleId(index - 1 - (guild ? 1 : 0));
}

std::string const & TitleUiHelper::getEntryText(PlayerProperty const & property, int32 const index) const
{
	// Out-of-range rows give the empty text rather than reaching the property.
	if (index < 0 || index >= getNumberOfEntries(property))
		return cs_noText;
	if (index == 0)
		return ClientGameConfig::getNoTitleText();
	if (!property.getGuildName().empty() && index == 1)
		return property.getGuildName();
	return TitleTable::getTitleByCrc(getEntryId(property, index));
}

void TitleUiHelper::apply()
{
	PlayerProperty const * const property = getPlayerProperty();
	if (!property)
		return;
	uint32 const chosen = getEntryId(*property, m_selectedIndex);
	// Choosing the value already shown sends nothing; without a zone connection the choice is
	// dropped, and the shown title changes only when the option does.
	if (chosen == getOptionValue(m_object.get()))
		return;
	if (std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection())
		connection->send(SetTitleDisplayCharacterOptionMessage(chosen));
}
