/*
 * Each show method first resets the record of what was shown, then fills in its kind and
 * arguments, so getShown reflects only the latest call. Events pass through unhandled and nothing
 * is drawn.
 */
#include "shared/window/standIn/ConversationPopupWindow.h"

#include "shared/object/Object.h"

ConversationPopupWindow::ConversationPopupWindow(std::shared_ptr<GameSettings> const & /*staticData*/, std::shared_ptr<DynamicData> const & /*session*/, bool * const closeRequested) :
	Window("ConversationPopupWindow", 0),
	m_closeRequested(closeRequested),
	m_shown()
{
}

int ConversationPopupWindow::handleEvent(WindowEvent & /*event*/)
{
	return A_pass;
}

void ConversationPopupWindow::draw(RenderInterface & /*renderInterface*/)
{
}

void ConversationPopupWindow::show(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses)
{
	// Resetting first drops whatever the previous call left. For example, after showQuestOffer
	// with quest 7, a later show reads questId 0 and kind K_conversation.
	m_shown = Shown();
	m_shown.kind = Shown::K_conversation;
	m_shown.object = object;
	m_shown.text = text;
	m_shown.responses = responses;
}

void ConversationPopupWindow::showQuestOffer(std::shared_ptr<Object> const & provider, uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	m_shown = Shown();
	m_shown.kind = Shown::K_questOffer;
	m_shown.object = provider;
	m_shown.questId = questId;
	m_shown.iconId = iconId;
	// The provider's name goes into text, the same field show uses for its message.
	m_shown.text = providerName;
}

void ConversationPopupWindow::showQuestCompletion(uint32 const questId, uint32 const iconId, CrcString const & providerName)
{
	// No object is taken here, so after the reset object stays empty for a completion.
	m_shown = Shown();
	m_shown.kind = Shown::K_questCompletion;
	m_shown.questId = questId;
	m_shown.iconId = iconId;
	m_shown.text = providerName;
}

ConversationPopupWindow::Shown const & ConversationPopupWindow::getShown() const
{
	return m_shown;
}

bool * ConversationPopupWindow::getCloseRequested() const
{
	return m_closeRequested;
}
