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
#include <string_view>

namespace ConversationPopupWindowNamespace
{
	std::string_view const cs_hasResponsesPrefix = "conversationPopup|hasResponses_";
	std::string_view const cs_rewardAlwaysExistsPrefix = "conversationPopup|rewardAlwaysExists_";
	std::string_view const cs_rewardAlwaysSelectedPrefix = "conversationPopup|rewardAlwaysSelected_";
	std::string_view const cs_rewardAlwaysCanUsePrefix = "conversationPopup|rewardAlwaysCanUse_";
	std::string_view const cs_rewardChoiceExistsPrefix = "conversationPopup|rewardChoiceExists_";
	std::string_view const cs_rewardChoiceSelectedPrefix = "conversationPopup|rewardChoiceSelected_";
	std::string_view const cs_rewardChoiceCanUsePrefix = "conversationPopup|rewardChoiceCanUse_";
	std::string_view const cs_rewardAlwaysIconPrefix = "conversationPopup|rewardAlwaysIcon_";
	std::string_view const cs_rewardChoiceIconPrefix = "conversationPopup|rewardChoiceIcon_";
	std::string_view const cs_namePrefix = "conversationPopup|name_";
	std::string_view const cs_responsePrefix = "conversationPopup|response_";
	std::string_view const cs_rewardAlwaysNamePrefix = "conversationPopup|rewardAlwaysName_";
	std::string_view const cs_rewardChoiceNamePrefix = "conversationPopup|rewardChoiceName_";
	std::string_view const cs_respondPrefix = "conversationPopup|Response_";

	struct ConversationPopupLabels
	{
		CrcString const focused{"conversationPopup|focused"};
		CrcString const isConvoPage{"conversationPopup|isConvoPage"};
		CrcString const isQuestGrantPage{"conversationPopup|isQuestGrantPage"};
		CrcString const canShowQuest{"conversationPopup|canShowQuest"};
		CrcString const canGrantQuest{"conversationPopup|canGrantQuest"};
		CrcString const isQuestCompletePage{"conversationPopup|isQuestCompletePage"};
		CrcString const canCompleteQuest{"conversationPopup|canCompleteQuest"};
		CrcString const rewardHasGold{"conversationPopup|rewardHasGold"};
		CrcString const rewardChoiceIsSelected{"conversationPopup|rewardChoiceIsSelected"};
		CrcString const rewardItemSelected{"conversationPopup|rewardItemSelected"};
		CrcString const portrait{"conversationPopup|portrait"};
		CrcString const rewardSelectedItemIcon{"conversationPopup|rewardSelectedItemIcon"};
		CrcString const rewardGoldAmount{"conversationPopup|rewardGoldAmount"};
		CrcString const request{"conversationPopup|request"};
		CrcString const questGrantText{"conversationPopup|questGrantText"};
		CrcString const questCompleteText{"conversationPopup|questCompleteText"};
		CrcString const questName{"conversationPopup|questName"};
		CrcString const rewardSelectedItemDescription{"conversationPopup|rewardSelectedItemDescription"};
		CrcString const rewardSelectedItemModifications{"conversationPopup|rewardSelectedItemModifications"};
		CrcString const rewardSelectedItemName{"conversationPopup|rewardSelectedItemName"};
		CrcString const rewardSelectedItemRequirements{"conversationPopup|rewardSelectedItemRequirements"};
		CrcString const exit{"conversationPopup|Exit"};
		CrcString const showQuest{"conversationPopup|ShowQuest"};
		CrcString const grantQuest{"conversationPopup|GrantQuest"};
		CrcString const completeQuest{"conversationPopup|CompleteQuest"};
	};

	ConversationPopupLabels const & getLabels()
	{
		static ConversationPopupLabels const labels;
		return labels;
	}

	std::string const & getEmptyText()
	{
		static std::string const empty;
		return empty;
	}

	std::shared_ptr<PropertyTemplate const> findPropertyTemplate(Object const & object, Tag const tag)
	{
		std::shared_ptr<ObjectTemplate const> const & objectTemplate = object.getObjectTemplate();
		return objectTemplate ? objectTemplate->getPropertyTemplate(tag) : std::shared_ptr<PropertyTemplate const>();
	}

	void playEffect(Object & npc, CrcString const & eventName)
	{
		PlayClientEffectEventEvent::fire(npc, std::shared_ptr<Object>(), eventName.getCrc());
	}

	// The object and, depth first, the children that carry the notification; a child is
	// visited only when its parent carries it.
	void collectNotified(std::shared_ptr<Object> const & object, ObjectNotification const & notification, std::vector<std::shared_ptr<Object>> & out)
	{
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
	ObjectNotification * const notification = getGraphicsWorld().getObjectNotification();
	std::vector<std::shared_ptr<Object>> hidden;
	if (notification)
		collectNotified(m_dynamicData->getPlayer(), *notification, hidden);
	for (std::shared_ptr<Object> const & object : hidden)
		notification->removedFromWorld(object);
	GraphicsWorldCamera::render(renderInterface);
	for (auto object = hidden.rbegin(); object != hidden.rend(); ++object)
		notification->addedToWorld(*object);
}

// ======================================================================

char const * const ConversationPopupWindow::cms_pageName = "ui/hud/conversation_popup.uip";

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
	// Without a graphics world (the session's stand-in graphics) there is no focus view.
	if (GraphicsWorld * const graphicsWorld = m_dynamicData->getGraphics().getGraphicsWorld())
	{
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
	reset();
	setNpc(npc);
	m_request = line;
	m_responses = responses;
	findQuest();
	// An offered quest is reached from the conversation page.
	if (m_questIsCompletion)
		m_pageKind = 1;
	start();
}

void ConversationPopupWindow::showQuestOffer(std::shared_ptr<Object> const & provider, uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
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
	m_conversationTemplate = std::dynamic_pointer_cast<ConversationPropertyTemplate const>(findPropertyTemplate(*m_npc, ConversationPropertyTemplate::cms_tag));
	if (!m_conversationTemplate)
		return;
	m_names = m_conversationTemplate->getNames();
	m_portrait = IconList::fetch(m_conversationTemplate->getIcon());
}

// A finished quest the character completes comes before a quest it offers.
void ConversationPopupWindow::findQuest()
{
	if (!m_npc)
		return;
	std::shared_ptr<QuestProviderPropertyTemplate const> const provider = std::dynamic_pointer_cast<QuestProviderPropertyTemplate const>(findPropertyTemplate(*m_npc, QuestProviderPropertyTemplate::cms_tag));
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	ClientQuesterProperty const * const quester = provider && player ? ClientQuesterProperty::find(*player) : nullptr;
	if (!quester)
		return;

	for (ActiveQuest const & active : quester->getQuests())
		if (active.questTemplate && active.progress >= active.questTemplate->getData().questTagCount
			&& QuestProviderPropertyTemplate::completesQuest(*m_npc, active.questTemplate->getName().getCrc()))
		{
			setQuest(active.questTemplate, true);
			return;
		}

	ClientQuesterProperty::AvailableQuests const & available = quester->getAvailableQuests();
	auto const offer = [&](std::vector<CrcString> const & names) {
		for (CrcString const & name : names)
			if (std::find(available.begin(), available.end(), name.getCrc()) != available.end())
			{
				setQuest(QuestTemplateList::fetch(name), false);
				return true;
			}
		return false;
	};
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
	if (!m_camera || !m_npc || !hasFocusHardpoint())
		return;
	renderInterface.clearViewport(true, m_dynamicData->getClearColor(), true, 1.0f, true, 0);
	renderInterface.enableFog(m_camera->getGraphicsWorld().getFog());
	std::shared_ptr<Object> owner;
	Transform hardpoint;
	bool dynamic = false;
	// A hardpoint the character lacks leaves the camera where it was.
	if (m_npc->findHardpoint(m_conversationTemplate->getFocusHardpoint(), owner, hardpoint, dynamic) && owner)
		m_camera->setTransform_o2p(owner->getTransform_o2w().multiply(hardpoint));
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
	if (m_selectedReward < 0)
		return nullptr;
	size_t const selected = static_cast<size_t>(m_selectedReward);
	if (selected < m_choiceRewards.size())
		return m_choiceRewards[selected];
	if (selected - m_choiceRewards.size() < m_alwaysRewards.size())
		return m_alwaysRewards[selected - m_choiceRewards.size()];
	return nullptr;
}

// Out of range, or without a player, an item counts as usable.
bool ConversationPopupWindow::canUse(Rewards const & rewards, int32 const index) const
{
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	if (!UiHelperLabels::isInList(index, rewards.size()) || !player || !rewards[static_cast<size_t>(index)])
		return true;
	return rewards[static_cast<size_t>(index)]->meetsRequirements(*player);
}

std::shared_ptr<UiImage const> ConversationPopupWindow::getRewardIcon(std::shared_ptr<ItemTemplate const> const & item)
{
	std::shared_ptr<Icon const> const icon = item ? m_iconCache.fetch(item->getIcon()) : nullptr;
	return icon ? icon->getImage() : nullptr;
}

uint32 ConversationPopupWindow::getNpcId() const
{
	return m_npc ? static_cast<uint32>(m_npc->getNetworkId()) : 0u;
}

// ----------------------------------------------------------------------

bool ConversationPopupWindow::getBoolean(CrcString const & label)
{
	ConversationPopupLabels const & labels = getLabels();
	int32 const choices = static_cast<int32>(m_choiceRewards.size());
	int32 index = 0;
	if (UiHelperLabels::readIndex(label, cs_hasResponsesPrefix, index))
		return index >= 0 && static_cast<size_t>(index) == m_responses.size();
	if (label == labels.focused)
		return hasFocusHardpoint();
	if (label == labels.isConvoPage)
		return m_pageKind == 0;
	if (label == labels.isQuestGrantPage)
		return m_pageKind == 2;
	if (label == labels.canShowQuest)
		return m_quest != nullptr;
	if (label == labels.canGrantQuest)
		return m_quest && !m_questIsCompletion;
	if (label == labels.isQuestCompletePage)
		return m_pageKind == 1;
	if (label == labels.canCompleteQuest)
		return m_quest && m_questIsCompletion;
	if (label == labels.rewardHasGold)
		return m_quest && m_quest->getData().rewardGold > 0;
	if (UiHelperLabels::readIndex(label, cs_rewardAlwaysExistsPrefix, index))
		return UiHelperLabels::isInList(index, m_alwaysRewards.size());
	// A negative index answers false, even where it would add up to the selection.
	if (UiHelperLabels::readIndex(label, cs_rewardAlwaysSelectedPrefix, index))
		return index >= 0 && m_selectedReward == choices + index;
	if (UiHelperLabels::readIndex(label, cs_rewardAlwaysCanUsePrefix, index))
		return canUse(m_alwaysRewards, index);
	if (UiHelperLabels::readIndex(label, cs_rewardChoiceExistsPrefix, index))
		return UiHelperLabels::isInList(index, m_choiceRewards.size());
	if (UiHelperLabels::readIndex(label, cs_rewardChoiceSelectedPrefix, index))
		return index >= 0 && m_selectedReward == index;
	if (UiHelperLabels::readIndex(label, cs_rewardChoiceCanUsePrefix, index))
		return canUse(m_choiceRewards, index);
	if (label == labels.rewardChoiceIsSelected)
		return m_choiceRewards.empty() || UiHelperLabels::isInList(m_selectedReward, m_choiceRewards.size());
	if (label == labels.rewardItemSelected)
		return getSelectedReward() != nullptr;
	return PagePopUpWindow::getBoolean(label);
}

std::shared_ptr<UiImage const> ConversationPopupWindow::getImage(CrcString const & label)
{
	ConversationPopupLabels const & labels = getLabels();
	int32 index = 0;
	if (label == labels.portrait)
		return m_portrait ? m_portrait->getImage() : nullptr;
	if (UiHelperLabels::readIndex(label, cs_rewardAlwaysIconPrefix, index))
		return UiHelperLabels::isInList(index, m_alwaysRewards.size()) ? getRewardIcon(m_alwaysRewards[static_cast<size_t>(index)]) : nullptr;
	if (UiHelperLabels::readIndex(label, cs_rewardChoiceIconPrefix, index))
		return UiHelperLabels::isInList(index, m_choiceRewards.size()) ? getRewardIcon(m_choiceRewards[static_cast<size_t>(index)]) : nullptr;
	if (label == labels.rewardSelectedItemIcon)
		return getRewardIcon(getSelectedReward());
	return PagePopUpWindow::getImage(label);
}

int32 ConversationPopupWindow::getInteger(CrcString const & label)
{
	if (label == getLabels().rewardGoldAmount)
		return m_quest ? m_quest->getData().rewardGold : 0;
	return PagePopUpWindow::getInteger(label);
}

std::string const & ConversationPopupWindow::getString(CrcString const & label)
{
	ConversationPopupLabels const & labels = getLabels();
	int32 index = 0;
	if (UiHelperLabels::readIndex(label, cs_namePrefix, index))
		return UiHelperLabels::isInList(index, m_names.size()) ? m_names[static_cast<size_t>(index)].getStdString() : getEmptyText();
	if (label == labels.request)
		return m_request.getStdString();
	if (UiHelperLabels::readIndex(label, cs_responsePrefix, index))
		return UiHelperLabels::isInList(index, m_responses.size()) ? m_responses[static_cast<size_t>(index)].text.getStdString() : getEmptyText();
	if (label == labels.questGrantText)
		return m_quest ? m_quest->getData().grantText : getEmptyText();
	if (label == labels.questCompleteText)
		return m_quest ? m_quest->getData().completeText : getEmptyText();
	if (label == labels.questName)
		return m_quest ? m_quest->getData().name : getEmptyText();
	if (UiHelperLabels::readIndex(label, cs_rewardAlwaysNamePrefix, index))
		return UiHelperLabels::isInList(index, m_alwaysRewards.size()) && m_alwaysRewards[static_cast<size_t>(index)] ? m_alwaysRewards[static_cast<size_t>(index)]->getName() : getEmptyText();
	if (UiHelperLabels::readIndex(label, cs_rewardChoiceNamePrefix, index))
		return UiHelperLabels::isInList(index, m_choiceRewards.size()) && m_choiceRewards[static_cast<size_t>(index)] ? m_choiceRewards[static_cast<size_t>(index)]->getName() : getEmptyText();
	if (label == labels.rewardSelectedItemDescription)
	{
		std::shared_ptr<ItemTemplate const> const selected = getSelectedReward();
		return selected ? selected->getDescription() : getEmptyText();
	}
	if (label == labels.rewardSelectedItemModifications)
	{
		std::shared_ptr<ItemTemplate const> const selected = getSelectedReward();
		return selected ? selected->getExpandedDescription() : getEmptyText();
	}
	if (label == labels.rewardSelectedItemName)
	{
		std::shared_ptr<ItemTemplate const> const selected = getSelectedReward();
		return selected ? selected->getName() : getEmptyText();
	}
	if (label == labels.rewardSelectedItemRequirements)
	{
		// Empty without a player or a selected item.
		m_requirementsText = ItemRequirementsText::get(getSelectedReward(), m_dynamicData->getPlayer());
		return m_requirementsText;
	}
	return PagePopUpWindow::getString(label);
}

// ----------------------------------------------------------------------

void ConversationPopupWindow::processUiEvent(CrcString const & label, float const value)
{
	if (*m_closeRequested)
		return;
	ConversationPopupLabels const & labels = getLabels();
	int32 index = 0;
	if (label == labels.exit)
		exit();
	else if (UiHelperLabels::readIndex(label, cs_respondPrefix, index))
		respond(index);
	else if (label == labels.showQuest)
	{
		if (m_quest)
			m_pageKind = m_questIsCompletion ? 1 : 2;
	}
	else if (label == labels.grantQuest)
		grantQuest();
	else if (label == labels.completeQuest)
		completeQuest();
	else if (UiHelperLabels::readIndex(label, cs_rewardAlwaysSelectedPrefix, index))
	{
		if (UiHelperLabels::isInList(index, m_alwaysRewards.size()))
			m_selectedReward = static_cast<int32>(m_choiceRewards.size()) + index;
	}
	else if (UiHelperLabels::readIndex(label, cs_rewardChoiceSelectedPrefix, index))
	{
		if (UiHelperLabels::isInList(index, m_choiceRewards.size()))
			m_selectedReward = index;
	}
	else
		PagePopUpWindow::processUiEvent(label, value);
}

void ConversationPopupWindow::exit()
{
	*m_closeRequested = true;
	if (m_npc && m_conversationTemplate)
		playEffect(*m_npc, m_conversationTemplate->getLeaveEvent());
}

void ConversationPopupWindow::respond(int32 const index)
{
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	if (!player || !m_npc || !UiHelperLabels::isInList(index, m_responses.size()))
		return;
	int32 const responseId = m_responses[static_cast<size_t>(index)].id;
	ConversationPlayerResponseEvent::fire(*m_npc, *player, responseId);
	if (std::shared_ptr<ZoneConnection> const & connection = m_dynamicData->getZoneConnection())
		connection->send(ConversationPlayerResponseMessage(getNpcId(), responseId));
	*m_closeRequested = true;
}

void ConversationPopupWindow::grantQuest()
{
	std::shared_ptr<Object> const & player = m_dynamicData->getPlayer();
	ClientQuesterProperty const * const quester = player && m_quest ? ClientQuesterProperty::find(*player) : nullptr;
	if (!quester)
		return;
	int32 const limit = SharedGameConfig::getMaximumActiveQuests();
	if (static_cast<int32>(quester->getQuests().size()) < limit)
	{
		if (std::shared_ptr<ZoneConnection> const & connection = m_dynamicData->getZoneConnection())
			connection->send(QuestGrantMessage(getNpcId(), static_cast<uint32>(player->getNetworkId()), m_quest->getName().getCrc()));
	}
	else
	{
		std::string text = ClientGameConfig::getQuestLimitText();
		char number[16];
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
	if (!player || !m_quest || !m_questIsCompletion)
		return;
	uint32 rewardChoice = 0;
	if (!m_choiceRewards.empty())
	{
		if (!UiHelperLabels::isInList(m_selectedReward, m_choiceRewards.size()) || !m_choiceRewards[static_cast<size_t>(m_selectedReward)])
			return;
		rewardChoice = m_choiceRewards[static_cast<size_t>(m_selectedReward)]->getResourceName().getCrc();
	}
	if (std::shared_ptr<ZoneConnection> const & connection = m_dynamicData->getZoneConnection())
		connection->send(QuestCompleteMessage(getNpcId(), static_cast<uint32>(player->getNetworkId()), m_quest->getName().getCrc(), rewardChoice));
	*m_closeRequested = true;
}
