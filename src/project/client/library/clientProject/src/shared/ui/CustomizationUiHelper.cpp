/*
 * Answers the avatar page customization screen's labels and keeps the player's unsaved choices.
 * Each label's tail, after a fixed prefix, names a customization in
 * ClientAvatarPageCustomizationTable, and for item names and selections also an option index.
 * Choices go into a map keyed by the customization name's CRC and hold only values that differ
 * from what the player object reports as saved. While the customization page is active,
 * getCurrentValue prefers that map, so the images, selections and toggles show the choices before
 * submit sends the whole map over the zone connection. Activating the page clears the map.
 */
#include "shared/ui/CustomizationUiHelper.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/utility/ClientAvatarPageCustomizationTable.h"

#include "shared/core/SharedGameConfig.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerMessages.h"

#include "shared/core/StringUtilities.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiStateRegistry.h"

// Also compared against the activated page name, which decides whether pending choices are
// visible.
char const * const CustomizationUiHelper::cms_pageName = "customization";

namespace CustomizationUiHelperNamespace
{
	struct CustomizationLabels
	{
		CrcString const affordable{"status|avatarPageCustomizationAffordable"};
		CrcString const platinumCost{"status|avatarPageCustomizationPlatinumCost"};
		CrcString const submit{"status|SubmitAvatarPageCustomization"};
		CrcString const pageName{CustomizationUiHelper::cms_pageName};
		CrcString const popUpState{"-customizePopup"};
	};

	// The labels are built on first use and shared by every instance.
	CustomizationLabels const & customizationLabels()
	{
		static CustomizationLabels const s_labels;
		return s_labels;
	}

	// The tail after Customized_, Image_, NumberOfItems_ and SelectedItem_ is a bare customization
	// name; after ItemName_ and Select_ it is a name, an underscore and an option index.
	std::string_view const cs_customizationCustomized = "status|avatarPageCustomizationCustomized_";
	std::string_view const cs_customizationImage = "status|avatarPageCustomizationImage_";
	std::string_view const cs_customizationNumberOfItems = "status|avatarPageCustomizationNumberOfItems_";
	std::string_view const cs_customizationSelectedItem = "status|avatarPageCustomizationSelectedItem_";
	std::string_view const cs_customizationItemName = "status|avatarPageCustomizationItemName_";
	std::string_view const cs_customizationSelect = "status|AvatarPageCustomizationSelect_";

	// The customisation a label's tail names, as the table's key.
	CrcString getCustomizationName(CrcString const & label, std::string_view const prefix)
	{
		return CrcString(std::string(UiHelperLabels::getTail(label, prefix)));
	}

	// The option a name-and-index tail addresses; the empty option outside the table.
	ClientAvatarPageCustomizationTable::Image const & getIndexedCustomizationOption(CrcString const & label, std::string_view const prefix, CrcString & customization)
	{
		std::string_view name;
		int32 index = 0;
		CustomizationUiHelper::parseNameAndIndex(UiHelperLabels::getTail(label, prefix), name, index);
		customization = CrcString(std::string(name));
		return ClientAvatarPageCustomizationTable::getImage(customization, index);
	}
}

using namespace CustomizationUiHelperNamespace;

// Splits at the last underscore so names may hold underscores themselves: "hair_style_3" gives
// name "hair_style" and index 3; text without an underscore gives an empty name and index 0.
void CustomizationUiHelper::parseNameAndIndex(std::string_view const text, std::string_view & name, int32 & index)
{
	size_t const separator = text.rfind('_');
	if (separator == std::string_view::npos)
	{
		name = std::string_view();
		index = 0;
		return;
	}
	name = text.substr(0, separator);
	// The parser reads up to its terminator: the index is copied out of the label's text.
	index = StringUtilities::toInt(std::string(text.substr(separator + 1)).c_str());
}

CustomizationUiHelper::CustomizationUiHelper(UiParameterInterface & /*window*/, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & player) :
	UiHelper(),
	m_session(session),
	m_player(player),
	m_pendingChanges(),
	m_activePage()
{
}

CustomizationUiHelper::~CustomizationUiHelper() = default;

bool CustomizationUiHelper::getBoolean(CrcString const & label, bool & out)
{
	if (label == customizationLabels().affordable)
	{
		// False without a session.
		out = m_session && m_session->getPlatinumAvailable() >= SharedGameConfig::getCustomizationPlatinumCost();
		return true;
	}
	if (!UiHelperLabels::hasPrefix(label, cs_customizationCustomized))
		return false;
	CrcString const name = getCustomizationName(label, cs_customizationCustomized);
	int32 const value = getCurrentValue(name.getCrc());
	ClientAvatarPageCustomizationTable::Image const & option = ClientAvatarPageCustomizationTable::findImage(name, static_cast<uint32>(value));
	// An option the table lacks still counts as chosen.
	out = option.image ? true : value != 0 && option.key.isEmpty();
	return true;
}

bool CustomizationUiHelper::getFloat(CrcString const & /*label*/, float & /*out*/)
{
	return false;
}

bool CustomizationUiHelper::getImage(CrcString const & label, std::shared_ptr<UiImage const> & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_customizationImage))
		return false;
	CrcString const name = getCustomizationName(label, cs_customizationImage);
	out = ClientAvatarPageCustomizationTable::findImage(name, static_cast<uint32>(getCurrentValue(name.getCrc()))).image;
	return true;
}

bool CustomizationUiHelper::getInteger(CrcString const & label, int32 & out)
{
	if (label == customizationLabels().platinumCost)
		out = SharedGameConfig::getCustomizationPlatinumCost();
	else if (UiHelperLabels::hasPrefix(label, cs_customizationNumberOfItems))
		out = ClientAvatarPageCustomizationTable::getNumberOfImages(getCustomizationName(label, cs_customizationNumberOfItems));
	else if (UiHelperLabels::hasPrefix(label, cs_customizationSelectedItem))
	{
		CrcString const name = getCustomizationName(label, cs_customizationSelectedItem);
		// The index of the option matching the current value, pending or saved.
		out = ClientAvatarPageCustomizationTable::getImageIndex(name, static_cast<uint32>(getCurrentValue(name.getCrc())));
	}
	else
		return false;
	return true;
}

bool CustomizationUiHelper::getString(CrcString const & label, std::string const * & out)
{
	if (!UiHelperLabels::hasPrefix(label, cs_customizationItemName))
		return false;
	CrcString customization;
	// Points at the name held by the table's option, or by the empty option for tails the table
	// lacks.
	out = &getIndexedCustomizationOption(label, cs_customizationItemName, customization).name.getStdString();
	return true;
}

bool CustomizationUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	if (UiHelperLabels::hasPrefix(label, cs_customizationSelect))
	{
		CrcString customization;
		ClientAvatarPageCustomizationTable::Image const & option = getIndexedCustomizationOption(label, cs_customizationSelect, customization);
		// The option's key CRC is stored as the value, cast to int32; submit casts it back to
		// uint32.
		setPendingValue(customization.getCrc(), static_cast<int32>(option.key.getCrc()));
	}
	else if (UiHelperLabels::hasPrefix(label, cs_customizationCustomized))
	{
		uint32 const customization = getCustomizationName(label, cs_customizationCustomized).getCrc();
		// Toggles between 0 and 1: any nonzero current value turns off.
		setPendingValue(customization, getCurrentValue(customization) == 0 ? 1 : 0);
	}
	else if (label == customizationLabels().submit)
		submit();
	else
		return false;
	return true;
}

void CustomizationUiHelper::activate(CrcString const & name, std::shared_ptr<UiPage> const & /*first*/, std::shared_ptr<UiPage> const & /*second*/, UiParameterInterface & /*owner*/)
{
	if (name == customizationLabels().pageName)
	{
		m_pendingChanges.clear();
		// Entering the page also resets the popup state to its first index.
		UiStateRegistry::setStateIndex(customizationLabels().popUpState, 0);
	}
	// Recorded on every activation, so other pages see only saved values while pending choices
	// stay stored until the customization page is entered again.
	m_activePage = name;
}

std::map<uint32, int32> const & CustomizationUiHelper::getPendingChanges() const
{
	return m_pendingChanges;
}

// ======================================================================

int32 CustomizationUiHelper::getSavedValue(uint32 const customization) const
{
	// 0 when there is no player or the query has no answer.
	return m_player ? GetAvatarPageCustomizationQuery::ask(*m_player, customization, 0) : 0;
}

int32 CustomizationUiHelper::getCurrentValue(uint32 const customization) const
{
	// Pending choices count only while the customization page is the active one.
	if (m_activePage == customizationLabels().pageName)
	{
		auto const pending = m_pendingChanges.find(customization);
		if (pending != m_pendingChanges.end())
			return pending->second;
	}
	return getSavedValue(customization);
}

void CustomizationUiHelper::setPendingValue(uint32 const customization, int32 const value)
{
	// Keeps the map to real differences: with saved 5, choosing 7 stores 7, and choosing 5 again
	// removes the entry.
	if (value == getSavedValue(customization))
		m_pendingChanges.erase(customization);
	else
		m_pendingChanges[customization] = value;
}

void CustomizationUiHelper::submit()
{
	// Nothing is sent without changes, a player, a session or a connection; sending leaves the map
	// as it is.
	if (m_pendingChanges.empty() || !m_player || !m_session)
		return;
	std::shared_ptr<ZoneConnection> const & connection = m_session->getZoneConnection();
	if (!connection)
		return;
	SetAvatarPageCustomizationMessage::Customization customization;
	for (auto const & [id, value] : m_pendingChanges)
		customization[id] = static_cast<uint32>(value);
	// The player's network id is narrowed to 32 bits for the message.
	connection->send(SetAvatarPageCustomizationMessage(static_cast<uint32>(m_player->getNetworkId()), customization));
}
