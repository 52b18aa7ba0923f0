/*
 * Holds what the friend labels need: static data, session, friends view and scene by shared
 * pointer, two host-owned pointers for the chat-entry flag and the friend text, and the whisper
 * and join callbacks. Each getter returns its member unchanged; nothing here calls or writes them.
 */
#include "shared/window/standIn/FriendUiHelper.h"

// The two raw pointers stay owned by the host, which must keep them alive for as long as anything
// reads through them; both callbacks are copied.
FriendUiHelper::FriendUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<SocialManager::FriendsView> const & friendsView, std::shared_ptr<UiScene> const & scene, bool * const chatEntryOpen, std::string * const friendText, WhisperEntry const & whisperEntry, JoinGame const & joinGame) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_friendsView(friendsView),
	m_scene(scene),
	m_chatEntryOpen(chatEntryOpen),
	m_friendText(friendText),
	m_whisperEntry(whisperEntry),
	m_joinGame(joinGame)
{
}

std::shared_ptr<GameSettings> const & FriendUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & FriendUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<SocialManager::FriendsView> const & FriendUiHelper::getFriendsView() const
{
	return m_friendsView;
}

std::shared_ptr<UiScene> const & FriendUiHelper::getScene() const
{
	return m_scene;
}

bool * FriendUiHelper::getChatEntryOpen() const
{
	return m_chatEntryOpen;
}

std::string * FriendUiHelper::getFriendText() const
{
	return m_friendText;
}

FriendUiHelper::WhisperEntry const & FriendUiHelper::getWhisperEntry() const
{
	return m_whisperEntry;
}

FriendUiHelper::JoinGame const & FriendUiHelper::getJoinGame() const
{
	return m_joinGame;
}
