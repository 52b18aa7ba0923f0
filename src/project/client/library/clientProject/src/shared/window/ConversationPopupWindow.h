#ifndef INCLUDED_ConversationPopupWindow_H
#define INCLUDED_ConversationPopupWindow_H

#include "shared/interaction/ConversationShowEvent.h"
#include "shared/utility/IconListCache.h"
#include "shared/window/PagePopUpWindow.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/graphics/GraphicsWorldCamera.h"

#include <memory>
#include <string>
#include <vector>

class ConversationPropertyTemplate;
class DynamicData;
class GameSettings;
class Icon;
class ItemTemplate;
class Object;
class QuestTemplate;

namespace ConversationPopupWindowNamespace
{
	// Draws the session's graphics world without the local player and everything attached to
	// it: their primitives leave the world's main sorter for the frame and come back after.
	class HidePlayerCamera : public GraphicsWorldCamera
	{
	public:
		// The session model outlives the camera.
		HidePlayerCamera(GraphicsWorld & graphicsWorld, DynamicData const & session);
		~HidePlayerCamera() override;

		void render(RenderInterface & renderInterface) override;

	private:
		DynamicData const * const m_dynamicData;
	};
}

// The pop-up in which the player talks with a non-player character and takes or hands in
// quests ("ui/hud/conversation_popup.uip", domain "conversationPopup|"). It shows one of three
// pages: the conversation (the character's line, one button per response and a quest button
// when the character has a quest for the player), the quest grant (the quest, its rewards and
// a take button) and the quest completion (the rewards with a choice and a hand-in button).
// Each show replaces the whole content. When the character's conversation names a focus
// hardpoint, the world is drawn behind the page from that hardpoint without the player.
//
// The heads-up display hosts it, offers it events and draws it only while it is shown. The
// window never closes itself: it sets the host's close request, and takes no input and runs no
// command while the request is set.
class ConversationPopupWindow : public PagePopUpWindow
{
public:
	static char const * const cms_pageName;

	ConversationPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * closeRequested);
	~ConversationPopupWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	bool getBoolean(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	// The character's line with the responses offered, in order; the quest the character
	// completes for the player, or else offers, comes with it.
	void show(std::shared_ptr<Object> const & npc, CrcString const & line, std::vector<ConversationResponse> const & responses);
	// A quest offered by the giver (possibly one the client does not hold) or by name and
	// portrait, by the quest's and portrait's file-name CRCs; a quest CRC that names no quest
	// file changes nothing.
	void showQuestOffer(std::shared_ptr<Object> const & provider, uint32 questId, uint32 iconId, CrcString const & providerName);
	void showQuestCompletion(uint32 questId, uint32 iconId, CrcString const & providerName);

	bool * getCloseRequested() const;
	// Empty without a graphics world.
	std::shared_ptr<ConversationPopupWindowNamespace::HidePlayerCamera> const & getCamera() const;

private:
	typedef std::vector<std::shared_ptr<ItemTemplate const>> Rewards;

	void reset();
	void setNpc(std::shared_ptr<Object> const & npc);
	void findQuest();
	void setQuest(std::shared_ptr<QuestTemplate const> const & quest, bool isCompletion);
	void setNameAndPortrait(CrcString const & name, uint32 portraitCrc);
	void start();
	void drawFocusView(RenderInterface & renderInterface);

	bool hasFocusHardpoint() const;
	// Null unless 0 <= selected < choice + always.
	std::shared_ptr<ItemTemplate const> getSelectedReward() const;
	bool canUse(Rewards const & rewards, int32 index) const;
	std::shared_ptr<UiImage const> getRewardIcon(std::shared_ptr<ItemTemplate const> const & item);
	uint32 getNpcId() const;

	void exit();
	void respond(int32 index);
	void grantQuest();
	void completeQuest();

	std::shared_ptr<GameSettings> const m_gameData;
	std::shared_ptr<DynamicData> const m_dynamicData;
	bool * const m_closeRequested;
	std::shared_ptr<Object> m_npc;
	std::shared_ptr<ConversationPropertyTemplate const> m_conversationTemplate;
	CrcString m_request;
	std::vector<ConversationResponse> m_responses;
	std::vector<CrcString> m_names;
	std::shared_ptr<Icon const> m_portrait;
	int32 m_pageKind;
	std::shared_ptr<QuestTemplate const> m_quest;
	bool m_questIsCompletion;
	Rewards m_choiceRewards;
	Rewards m_alwaysRewards;
	int32 m_selectedReward;
	IconListCache m_iconCache;
	std::string m_requirementsText;
	std::shared_ptr<ConversationPopupWindowNamespace::HidePlayerCamera> m_camera;
};

#endif
