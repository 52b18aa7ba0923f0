/*
 * Runs the conversation popup page, which shows an NPC's line and responses, a quest offer, or a
 * quest completion with its rewards. The show methods clear the state with reset, fill the NPC,
 * names, portrait, quest and rewards, set m_pageKind, and then announce the page with start.
 * m_pageKind is 0 for the conversation page, 1 for the completion page and 2 for the grant page.
 * The page reads its state through getBoolean, getImage, getInteger and getString, and sends input
 * through processUiEvent; labels are resolved by conversationLabels into a family with a row
 * number or into one exact label. Closing writes the flag shared through m_closeRequested, after
 * which events are ignored. HidePlayerCamera renders the NPC focus view with the player's objects
 * taken out of the graphics world.
 */
#include "shared/window/ConversationPopupWindow.h"

#include "shared/ui/UiHelperLabels.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/DynamicData.h"
#include "shared/game/ItemRequirementsText.h"
#include "shared/game/SessionEvents.h"
#include "shared/interaction/ConversationPlayerResponseEvent.h"
#include "shared/network/ZoneConnection.h"
#include "shared/quest/ClientQuesterProperty.h"

#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/inventory/ItemTemplateList.h"
#include "shared/message/InteractionMessages.h"
#include "shared/message/QuestMessages.h"
#include "shared/quest/QuestProviderPropertyTemplate.h"
#include "shared/quest/QuestTemplate.h"
#include "shared/quest/QuestTemplateList.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/StringUtilities.h"
#include "shared/file/FileSystem.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectNotification.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/WindowEvent.h"

#include <algorithm>
#include <cstdio>

namespace ConversationPopupWindowNamespace
{
	// The families the page asks every frame, read once per label, in the order of their prefixes.
	enum ConversationFamily
	{
		// Each enumerator's value is the index of its prefix in conversationLabels, so the enum
		// and the prefix list must change together.
		CF_hasResponses,
		CF_rewardAlwaysExists,
		CF_rewardAlwaysSelected,
		CF_rewardAlwaysCanUse,
		CF_rewardChoiceExists,
		CF_rewardChoiceSelected,
		CF_rewardChoiceCanUse,
		CF_rewardAlwaysIcon,
		CF_rewardChoiceIcon,
		CF_name,
		// This is the text row; CF_respond is the clickable row, whose prefix differs from this
		// one only by case.
		CF_response,
		CF_rewardAlwaysName,
		CF_rewardChoiceName,
		CF_respond
	};

	// The whole labels, in the order of their texts below.
	enum ConversationLabel
	{
		// Each enumerator's value is the index of its text in the exact list in
		// conversationLabels.
		CL_focused,
		CL_isConvoPage,
		CL_isQuestGrantPage,
		CL_canShowQuest,
		CL_canGrantQuest,
		CL_isQuestCompletePage,
		CL_canCompleteQuest,
		CL_rewardHasGold,
		CL_rewardChoiceIsSelected,
		CL_rewardItemSelected,
		CL_portrait,
		CL_rewardSelectedItemIcon,
		CL_rewardGoldAmount,
		CL_request,
		CL_questGrantText,
		CL_questCompleteText,
		CL_questName,
		CL_rewardSelectedItemDescription,
		CL_rewardSelectedItemModifications,
		CL_rewardSelectedItemName,
		CL_rewardSelectedItemRequirements,
		CL_exit,
		CL_showQuest,
		CL_grantQuest,
		CL_completeQuest
	};

	// Every label is read once: its family and row, or which whole label it is.
	UiHelperLabels::RowFamilies & conversationLabels()
	{
		// Built once, on the first call. The shared page prefix comes first, then the row-family
		// prefixes, then the exact labels.
		static UiHelperLabels::RowFamilies s_labels("conversationPopup|",
			{"conversationPopup|hasResponses_", "conversationPopup|rewardAlwaysExists_", "conversationPopup|rewardAlwaysSelected_", "conversationPopup|rewardAlwaysCanUse_", "conversationPopup|rewardChoiceExists_",
				"conversationPopup|rewardChoiceSelected_", "conversationPopup|rewardChoiceCanUse_", "conversationPopup|rewardAlwaysIcon_", "conversationPopup|rewardChoiceIcon_", "conversationPopup|name_",
				"conversationPopup|response_", "conversationPopup|rewardAlwaysName_", "conversationPopup|rewardChoiceName_", "conversationPopup|Response_"},
			{"conversationPopup|focused", "conversationPopup|isConvoPage", "conversationPopup|isQuestGrantPage", "conversationPopup|canShowQuest", "conversationPopup|canGrantQuest",
				"conversationPopup|isQuestCompletePage", "conversationPopup|canCompleteQuest", "conversationPopup|rewardHasGold", "conversationPopup|rewardChoiceIsSelected",
				"conversationPopup|rewardItemSelected", "conversationPopup|portrait", "conversationPopup|rewardSelectedItemIcon", "conversationPopup|rewardGoldAmount", "conversationPopup|request",
				"conversationPopup|questGrantText", "conversationPopup|questCompleteText", "conversationPopup|questName", "conversationPopup|rewardSelectedItemDescription",
				"conversationPopup|rewardSelectedItemModifications", "conversationPopup|rewardSelectedItemName", "conversationPopup|rewardSelectedItemRequirements", "conversationPopup|Exit",
				"conversationPopup|ShowQuest", "conversationPopup|GrantQuest", "conversationPopup|CompleteQuest"});
		return s_labels;
	}

	// getString returns references, so empty results need storage that outlives the call.
	std::string const & getEmptyText()
	{
		static std::string const empty;
		return empty;
	}

	// Empty when the object has no template or the template lacks the tagged property.
	std::shared_ptr<PropertyTemplate const> findPropertyTemplate(Object const & object, Tag const tag)
	{
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
		return objectTemplate ? objectTemplate->getPropertyTemplate(tag) : std::shared_ptr<PropertyTemplate const>();
	}

	void playEffect(Object & npc, CrcString const & eventName)
	{
		// The effect event is played on the NPC with no second object.
		PlayClientEffectEventEvent::fire(npc, std::shared_ptr<Object>(), eventName.getCrc());
	}

	// The object and, depth first, the children that carry the notification; a child is
	// visited only when its parent carries it.
	void collectNotified(std::shared_ptr<Object> const & object, ObjectNotification const & notification, std::vector<std::shared_ptr<Object>> & out)
	{
		// A missing object or one without the notification stops that branch, so none of its
		// children are visited.
		if (!object || !object->hasNotification(&notification))
			return;
		out.push_back(object);
		for (int i = 0; i < object->getNumberOfChildObjects(); ++i)
			collectNotified(object->getChildObject(i), notification, out);
	}
}

using namespace ConversationPopupWindowNamespace;

// ======================================================================

HidePlayerCamera::HidePlayerCamera(GraphicsWorld & graphicsWorld, DynamicData const & session) :
	GraphicsWorldCamera(graphicsWorld),
	m_dynamicData(&session)
{
}

HidePlayerCamera::~HidePlayerCamera() = default;

void HidePlayerCamera::render(RenderInterface & renderInterface)
{
	// A graphics world without a notification hides nothing and only renders.
	ObjectNotification * const notification = getGraphicsWorld().getObjectNotification();
	std::vector<std::shared_ptr<Object>> hidden;
	if (notification)
		collectNotified(m_dynamicData->getPlayer(), *notification, hidden);
	// The player's objects leave the graphics world only for this render, which keeps the player
	// out of the NPC focus view.
	for (std::shared_ptr<Object> const & object : hidden)
		notification->removedFromWorld(object);
	GraphicsWorldCamera::render(renderInterface);
	// Re-adding in reverse order puts back the deepest children first and the player last.
	for (auto object = hidden.rbegin(); object != hidden.rend(); ++object)
		notification->addedToWorld(*object);
}

// ======================================================================

char const * const ConversationPopupWindow::cms_pageName = "ui/hud/conversation_popup.uip";

// closeRequested must be non-null and outlive the window, since handleEvent, processUiEvent and
// the actions dereference it without a check.
ConversationPopupWindow::ConversationPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * const closeRequested) :
	PagePopUpWindow("ConversationPopupWindow", cms_pageName),
	m_gameData(staticData),
	m_dynamicData(session),
	m_closeRequested(closeRequested),
	m_npc(),
	m_conversationTemplate(),
	m_request(),
	m_responses(),
	m_names(),
	m_portrait(),
	m_pageKind(0),
	m_quest(),
	m_questIsCompletion(false),
	m_choiceRewards(),
	m_alwaysRewards(),
	m_selectedReward(-1),
	m_iconCache(),
	m_requirementsText(),
	m_camera()
{
	// Without a graphics world (the session's null graphics) there is no focus view.
	if (GraphicsWorld * const graphicsWorld = m_dynamicData->getGraphics().getGraphicsWorld())
	{
		// The camera joins the graphics world here and leaves it in the destructor.
		m_camera = std::make_shared<HidePlayerCamera>(*graphicsWorld, *m_dynamicData);
		m_camera->addToWorld();
	}
}

ConversationPopupWindow::~ConversationPopupWindow()
{
	if (m_camera)
		m_camera->removeFromWorld();
}

bool * ConversationPopupWindow::getCloseRequested() const
{
	return m_closeRequested;
}

std::shared_ptr<HidePlayerCamera> const & ConversationPopupWindow::getCamera() const
{
	return m_camera;
}

// ----------------------------------------------------------------------

void ConversationPopupWindow::show(std::shared_ptr<Object> const & npc, CrcString const & line, std::vector<ConversationResponse> const & responses)
{
	// State from the previous showing is cleared first.
	reset();
	setNpc(npc);
	m_request = line;
	m_responses = responses;
	// A quest found for completion opens straight on the completion page; an offered quest leaves
	// the conversation page, from where ShowQuest switches to the grant page.
	findQuest();
	// An offered quest is reached from the conversation page.
	if (m_questIsCompletion)
		m_pageKind = 1;
	start();
}

void ConversationPopupWindow::showQuestOffer(std::shared_ptr<Object> const & provider, uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	// The quest id is a name CRC resolved against files with the "qst" extension. An unknown id
	// returns before reset, leaving the earlier state in place.
	CrcString questName;
	if (!FileSystem::findFileNameByCrc(questId, "qst", questName))
		return;
	reset();
	if (provider)
		setNpc(provider);
	else
		setNameAndPortrait(providerName, iconId);
	setQuest(QuestTemplateList::fetch(questName), false);
	m_pageKind = 2;
	start();
}

// Same lookup as showQuestOffer, but always without an NPC, and it opens the completion page.
void ConversationPopupWindow::showQuestCompletion(uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	CrcString questName;
	if (!FileSystem::findFileNameByCrc(questId, "qst", questName))
		return;
	reset();
	setNameAndPortrait(providerName, iconId);
	setQuest(QuestTemplateList::fetch(questName), true);
	m_pageKind = 1;
	start();
}

// The camera, the icon cache and the last requirements text are kept across showings.
void ConversationPopupWindow::reset()
{
	m_npc.reset();
	m_conversationTemplate.reset();
	m_request = CrcString();
	m_responses.clear();
	m_names.clear();
	m_portrait.reset();
	m_quest.reset();
	m_choiceRewards.clear();
	m_alwaysRewards.clear();
	m_pageKind = 0;
	m_questIsCompletion = false;
	m_selectedReward = -1;
}

void ConversationPopupWindow::setNpc(std::shared_ptr<Object> const & npc)
{
	m_npc = npc;
	if (!m_npc)
		return;
	// Without a conversation template the names and portrait stay empty, and no focus view or NPC
	// effects are available.
	m_conversationTemplate = std::dynamic_pointer_cast<ConversationPropertyTemplate const>(findPropertyTemplate(*m_npc, ConversationPropertyTemplate::cms_tag));
	if (!m_conversationTemplate)
		return;
	m_names = m_conversationTemplate->getNames();
	m_portrait = IconList::fetch(m_conversationTemplate->getIcon());
}

// A finished quest the character completes comes before a quest it offers.
void ConversationPopupWindow::findQuest()
{
	// Needs a quest provider template on the NPC and a quester property on the player; without
	// either, no quest is set.
	if (!m_npc)
		return;
	std::shared_ptr<QuestProviderPropertyTemplate const> const provider = std::dynamic_pointer_cast<QuestProviderPropertyTemplate const>(findPropertyTemplate(*m_npc, QuestProviderPropertyTemplate::cms_tag));
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	ClientQuesterProperty const * const quester = provider && player ? ClientQuesterProperty::find(*player) : nullptr;
	if (!quester)
		return;

	// A quest counts as finished once its progress reaches the template's tag count, and only if
	// this NPC completes it.
	for (ActiveQuest const & active : quester->getQuests())
		if (active.questTemplate && active.progress >= active.questTemplate->getData().questTagCount
			&& QuestProviderPropertyTemplate::completesQuest(*m_npc, active.questTemplate->getName().getCrc()))
		{
			setQuest(active.questTemplate, true);
			return;
		}

	ClientQuesterProperty::AvailableQuests const & available = quester->getAvailableQuests();
	// Takes the first name in the list whose CRC is among the player's available quests.
	auto const offer = [&](std::vector<CrcString> const & names) {
		for (CrcString const & name : names)
			if (std::find(available.begin(), available.end(), name.getCrc()) != available.end())
			{
				setQuest(QuestTemplateList::fetch(name), false);
				return true;
			}
		return false;
	};
	// The flat offered list is searched before the groups, and the groups in their stored order.
	QuestProviderPropertyTemplate::QuestTemplates const & quests = provider->getQuestTemplates();
	if (offer(quests.offeredQuests))
		return;
	for (std::vector<CrcString> const & group : quests.offeredQuestGroups)
		if (offer(group))
			return;
}

void ConversationPopupWindow::setQuest(std::shared_ptr<QuestTemplate const> const & quest, bool const isCompletion)
{
	m_quest = quest;
	m_questIsCompletion = isCompletion;
	m_choiceRewards.clear();
	m_alwaysRewards.clear();
	if (!m_quest)
		return;
	// The fetched item templates can be null; readers of these lists check each entry.
	for (CrcString const & name : m_quest->getData().rewardChoiceItems)
		m_choiceRewards.push_back(ItemTemplateList::fetch(name));
	for (CrcString const & name : m_quest->getData().rewardAlwaysItems)
		m_alwaysRewards.push_back(ItemTemplateList::fetch(name));
}

void ConversationPopupWindow::setNameAndPortrait(CrcString const & name, uint32 const portraitCrc)
{
	m_names.assign(1, name);
	CrcString portraitName;
	if (FileSystem::findFileNameByCrc(portraitCrc, "icn", portraitName))
		m_portrait = IconList::fetch(portraitName);
	else
		m_portrait.reset();
}

// The window event announces the page as added; its result is not used.
void ConversationPopupWindow::start()
{
	if (m_npc && m_conversationTemplate)
		playEffect(*m_npc, m_conversationTemplate->getEnterEvent());
	if (std::shared_ptr<UiPage> const & page = getPage())
	{
		WindowEvent added;
		added.kind = WindowEvent::K_added;
		static_cast<void>(page->processInputEvent(added, *this, std::string()));
	}
}

// ----------------------------------------------------------------------

int ConversationPopupWindow::handleEvent(WindowEvent & event)
{
	// Once closing has been requested, every event passes through untouched.
	if (*m_closeRequested)
		return A_pass;
	return PagePopUpWindow::handleEvent(event);
}

void ConversationPopupWindow::draw(RenderInterface & renderInterface)
{
	drawFocusView(renderInterface);
	PagePopUpWindow::draw(renderInterface);
}

void ConversationPopupWindow::drawFocusView(RenderInterface & renderInterface)
{
	// hasFocusHardpoint also requires the conversation template, so the template is not null
	// further down.
	if (!m_camera || !m_npc || !hasFocusHardpoint())
		return;
	// The viewport is cleared with the session's clear colour before the focus view, and the
	// camera world's fog is on only for this render.
	renderInterface.clearViewport(true, m_dynamicData->getClearColor(), true, 1.0f, true, 0);
	renderInterface.enableFog(m_camera->getGraphicsWorld().getFog());
	std::shared_ptr<Object> owner;
	Transform hardpoint;
	bool dynamic = false;
	// A hardpoint the character lacks leaves the camera where it was.
	if (m_npc->findHardpoint(m_conversationTemplate->getFocusHardpoint(), owner, hardpoint, dynamic) && owner)
		m_camera->setTransform_o2p(owner->getTransform_o2w().multiply(hardpoint));
	// Once the camera has been placed at the hardpoint, it renders the world with the player
	// hidden.
	m_camera->render(renderInterface);
	renderInterface.disableFog();
}

bool ConversationPopupWindow::hasFocusHardpoint() const
{
	return m_conversationTemplate && !m_conversationTemplate->getFocusHardpoint().isEmpty();
}

// ----------------------------------------------------------------------

std::shared_ptr<ItemTemplate const> ConversationPopupWindow::getSelectedReward() const
{
	// Selection indexes run over choice rewards first, then always rewards. Example: with 2
	// choices and 3 always items, index 3 gives always item 1 and index 5 gives null.
	if (m_selectedReward < 0)
		return nullptr;
	size_t const selected = static_cast<size_t>(m_selectedReward);
	if (selected < m_choiceRewards.size())
		return m_choiceRewards[selected];
	// selected is at least the choice count here, so the subtraction does not wrap.
	if (selected - m_choiceRewards.size() < m_alwaysRewards.size())
		return m_alwaysRewards[selected - m_choiceRewards.size()];
	return nullptr;
}

// Out of range, or without a player, an item counts as usable.
bool ConversationPopupWindow::canUse(Rewards const & rewards, int32 const index) const
{
	// A null item also counts as usable.
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	if (!UiHelperLabels::isInList(index, rewards.size()) || !player || !rewards[static_cast<size_t>(index)])
		return true;
	return rewards[static_cast<size_t>(index)]->meetsRequirements(*player);
}

std::shared_ptr<UiImage const> ConversationPopupWindow::getRewardIcon(std::shared_ptr<ItemTemplate const> const & item)
{
	// Icons are fetched through the window's cache, keyed by the item's icon.
	std::shared_ptr<Icon const> const icon = item ? m_iconCache.fetch(item->getIcon()) : nullptr;
	return icon ? icon->getImage() : nullptr;
}

uint32 ConversationPopupWindow::getNpcId() const
{
	// Zero when there is no NPC, which is the id sent with messages on NPC-less quest pages.
	return m_npc ? static_cast<uint32>(m_npc->getNetworkId()) : 0u;
}

// ----------------------------------------------------------------------

bool ConversationPopupWindow::getBoolean(CrcString const & label)
{
	// Family labels are answered in the first switch. Exact labels are answered in the second, and
	// anything else goes to the base window.
	UiHelperLabels::RowFamilies::Row const row = conversationLabels().find(label);
	int32 const choices = static_cast<int32>(m_choiceRewards.size());
	int32 const index = row.row;
	switch (row.family)
	{
	case CF_hasResponses:
		// True only when the row equals the response count. Example: hasResponses_2 is true with
		// exactly two responses, which lets the page pick a layout for each count.
		return index >= 0 && static_cast<size_t>(index) == m_responses.size();
	case CF_rewardAlwaysExists:
		return UiHelperLabels::isInList(index, m_alwaysRewards.size());
	// A negative index answers false, even where it would add up to the selection.
	case CF_rewardAlwaysSelected:
		// Example: with 2 choices, rewardAlwaysSelected_1 is true when the selection is 3.
		return index >= 0 && m_selectedReward == choices + index;
	case CF_rewardAlwaysCanUse:
		return canUse(m_alwaysRewards, index);
	case CF_rewardChoiceExists:
		return UiHelperLabels::isInList(index, m_choiceRewards.size());
	case CF_rewardChoiceSelected:
		return index >= 0 && m_selectedReward == index;
	case CF_rewardChoiceCanUse:
		return canUse(m_choiceRewards, index);
	default:
		break;
	}
	switch (row.exact)
	{
	case CL_focused:
		return hasFocusHardpoint();
	case CL_isConvoPage:
		return m_pageKind == 0;
	case CL_isQuestGrantPage:
		return m_pageKind == 2;
	case CL_canShowQuest:
		return m_quest != nullptr;
	case CL_canGrantQuest:
		return m_quest && !m_questIsCompletion;
	case CL_isQuestCompletePage:
		return m_pageKind == 1;
	case CL_canCompleteQuest:
		return m_quest && m_questIsCompletion;
	case CL_rewardHasGold:
		return m_quest && m_quest->getData().rewardGold > 0;
	case CL_rewardChoiceIsSelected:
		// True when there is nothing to choose or a valid choice is selected, matching what
		// completeQuest needs before it sends.
		return m_choiceRewards.empty() || UiHelperLabels::isInList(m_selectedReward, m_choiceRewards.size());
	case CL_rewardItemSelected:
		return getSelectedReward() != nullptr;
	default:
		return PagePopUpWindow::getBoolean(label);
	}
}

std::shared_ptr<UiImage const> ConversationPopupWindow::getImage(CrcString const & label)
{
	UiHelperLabels::RowFamilies::Row const row = conversationLabels().find(label);
	int32 const index = row.row;
	if (row.family == CF_rewardAlwaysIcon)
		return UiHelperLabels::isInList(index, m_alwaysRewards.size()) ? getRewardIcon(m_alwaysRewards[static_cast<size_t>(index)]) : nullptr;
	if (row.family == CF_rewardChoiceIcon)
		return UiHelperLabels::isInList(index, m_choiceRewards.size()) ? getRewardIcon(m_choiceRewards[static_cast<size_t>(index)]) : nullptr;
	if (row.exact == CL_portrait)
		return m_portrait ? m_portrait->getImage() : nullptr;
	if (row.exact == CL_rewardSelectedItemIcon)
		return getRewardIcon(getSelectedReward());
	return PagePopUpWindow::getImage(label);
}

int32 ConversationPopupWindow::getInteger(CrcString const & label)
{
	// Without a quest the gold amount is 0.
	if (conversationLabels().find(label).exact == CL_rewardGoldAmount)
		return m_quest ? m_quest->getData().rewardGold : 0;
	return PagePopUpWindow::getInteger(label);
}

std::string const & ConversationPopupWindow::getString(CrcString const & label)
{
	UiHelperLabels::RowFamilies::Row const row = conversationLabels().find(label);
	int32 const index = row.row;
	// The cast of a negative row is only used after the range checks below.
	size_t const at = static_cast<size_t>(index);
	switch (row.family)
	{
	case CF_name:
		// Every returned string lives in a member, the quest data or the static empty text, so the
		// reference stays valid after the call.
		return UiHelperLabels::isInList(index, m_names.size()) ? m_names[at].getStdString() : getEmptyText();
	case CF_response:
		return UiHelperLabels::isInList(index, m_responses.size()) ? m_responses[at].text.getStdString() : getEmptyText();
	case CF_rewardAlwaysName:
		return UiHelperLabels::isInList(index, m_alwaysRewards.size()) && m_alwaysRewards[at] ? m_alwaysRewards[at]->getName() : getEmptyText();
	case CF_rewardChoiceName:
		return UiHelperLabels::isInList(index, m_choiceRewards.size()) && m_choiceRewards[at] ? m_choiceRewards[at]->getName() : getEmptyText();
	default:
		break;
	}
	switch (row.exact)
	{
	case CL_request:
		return m_request.getStdString();
	case CL_questGrantText:
		return m_quest ? m_quest->getData().grantText : getEmptyText();
	case CL_questCompleteText:
		return m_quest ? m_quest->getData().completeText : getEmptyText();
	case CL_questName:
		return m_quest ? m_quest->getData().name : getEmptyText();
	case CL_rewardSelectedItemDescription:
	{
		std::shared_ptr<ItemTemplate const> const selected = getSelectedReward();
		return selected ? selected->getDescription() : getEmptyText();
	}
	case CL_rewardSelectedItemModifications:
	{
		std::shared_ptr<ItemTemplate const> const selected = getSelectedReward();
		return selected ? selected->getExpandedDescription() : getEmptyText();
	}
	case CL_rewardSelectedItemName:
	{
		std::shared_ptr<ItemTemplate const> const selected = getSelectedReward();
		return selected ? selected->getName() : getEmptyText();
	}
	case CL_rewardSelectedItemRequirements:
		// Empty without a player or a selected item.
		m_requirementsText = ItemRequirementsText::get(getSelectedReward(), m_dynamicData->getPlayer());
		// The text is kept in a member so the returned reference stays valid until the next call.
		return m_requirementsText;
	default:
		return PagePopUpWindow::getString(label);
	}
}

// ----------------------------------------------------------------------

void ConversationPopupWindow::processUiEvent(CrcString const & label, float const value)
{
	// After closing has been requested, UI events are ignored.
	if (*m_closeRequested)
		return;
	UiHelperLabels::RowFamilies::Row const row = conversationLabels().find(label);
	// Response rows and reward rows carry their row number. Selection only changes for rows that
	// exist, and invalid rows leave it as it was.
	if (row.family == CF_respond)
		respond(row.row);
	else if (row.family == CF_rewardAlwaysSelected)
	{
		if (UiHelperLabels::isInList(row.row, m_alwaysRewards.size()))
			m_selectedReward = static_cast<int32>(m_choiceRewards.size()) + row.row;
	}
	else if (row.family == CF_rewardChoiceSelected)
	{
		if (UiHelperLabels::isInList(row.row, m_choiceRewards.size()))
			m_selectedReward = row.row;
	}
	else if (row.exact == CL_exit)
		exit();
	else if (row.exact == CL_showQuest)
	{
		// Without a quest the page stays as it is.
		if (m_quest)
			m_pageKind = m_questIsCompletion ? 1 : 2;
	}
	else if (row.exact == CL_grantQuest)
		grantQuest();
	else if (row.exact == CL_completeQuest)
		completeQuest();
	else
		PagePopUpWindow::processUiEvent(label, value);
}

// Only exit plays the leave effect; respond, grantQuest and completeQuest close without it.
void ConversationPopupWindow::exit()
{
	*m_closeRequested = true;
	if (m_npc && m_conversationTemplate)
		playEffect(*m_npc, m_conversationTemplate->getLeaveEvent());
}

// Without a player, an NPC or a valid response row nothing happens and the window stays open.
void ConversationPopupWindow::respond(int32 const index)
{
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	if (!player || !m_npc || !UiHelperLabels::isInList(index, m_responses.size()))
		return;
	int32 const responseId = m_responses[static_cast<size_t>(index)].id;
	// The response goes to the NPC locally as an event and to the server as a message.
	ConversationPlayerResponseEvent::fire(*m_npc, *player, responseId);
	if (std::shared_ptr<ZoneConnection> const & connection = m_dynamicData->getZoneConnection())
		connection->send(ConversationPlayerResponseMessage(getNpcId(), responseId));
	*m_closeRequested = true;
}

void ConversationPopupWindow::grantQuest()
{
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	ClientQuesterProperty const * const quester = player && m_quest ? ClientQuesterProperty::find(*player) : nullptr;
	// Without a player, a quest or a quester property, the window stays open.
	if (!quester)
		return;
	int32 const limit = SharedGameConfig::getMaximumActiveQuests();
	// The grant is sent only while the player's active quests are below the configured limit.
	if (static_cast<int32>(quester->getQuests().size()) < limit)
	{
		if (std::shared_ptr<ZoneConnection> const & connection = m_dynamicData->getZoneConnection())
			connection->send(QuestGrantMessage(getNpcId(), static_cast<uint32>(player->getNetworkId()), m_quest->getName().getCrc()));
	}
	else
	{
		std::string text = ClientGameConfig::getQuestLimitText();
		char number[16];
		// The limit is written as decimal text in place of %LIMIT%; for example, a limit of 25
		// gives "25". The buffer fits any int32.
		std::snprintf(number, sizeof(number), "%d", limit);
		StringUtilities::replaceAll(text, "%LIMIT%", number);
		SystemMessageEvent::fire(*m_dynamicData, text, true, true);
	}
	*m_closeRequested = true;
}

// A quest with choice items is handed in only with a choice item selected.
void ConversationPopupWindow::completeQuest()
{
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	// Only a completion page with a player and a quest can hand the quest in.
	if (!player || !m_quest || !m_questIsCompletion)
		return;
	// Zero is sent as the reward choice when the quest has no choice items.
	uint32 rewardChoice = 0;
	if (!m_choiceRewards.empty())
	{
		// An invalid selection, or a null item at the selected row, returns without closing, so
		// the player can still pick an item.
		if (!UiHelperLabels::isInList(m_selectedReward, m_choiceRewards.size()) || !m_choiceRewards[static_cast<size_t>(m_selectedReward)])
			return;
		// The chosen reward is identified by the CRC of its resource name.
		rewardChoice = m_choiceRewards[static_cast<size_t>(m_selectedReward)]->getResourceName().getCrc();
	}
	if (std::shared_ptr<ZoneConnection> const & connection = m_dynamicData->getZoneConnection())
		connection->send(QuestCompleteMessage(getNpcId(), static_cast<uint32>(player->getNetworkId()), m_quest->getName().getCrc(), rewardChoice));
	*m_closeRequested = true;
}
