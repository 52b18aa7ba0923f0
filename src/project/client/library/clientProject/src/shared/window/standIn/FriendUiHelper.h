#ifndef INCLUDED_FriendUiHelper_H
#define INCLUDED_FriendUiHelper_H

#include "shared/game/SocialManagerFriendsViews.h"
#include "shared/random/UniqueId.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class UiScene;

// Stand-in for the helper that answers the labels of the domain "friend": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class FriendUiHelper : public UiParameterInterfaceHelper
{
public:
	// The host's whisper entry (prompt key, name) and game join (game id, text).
	typedef std::function<void(std::string const &, std::string const &)> WhisperEntry;
	typedef std::function<void(UniqueId const &, std::string const &)> JoinGame;

	FriendUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<SocialManager::FriendsView> const & friendsView, std::shared_ptr<UiScene> const & scene, bool * chatEntryOpen, std::string * friendText, WhisperEntry const & whisperEntry, JoinGame const & joinGame);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<SocialManager::FriendsView> const & getFriendsView() const;
	std::shared_ptr<UiScene> const & getScene() const;
	bool * getChatEntryOpen() const;
	std::string * getFriendText() const;
	WhisperEntry const & getWhisperEntry() const;
	JoinGame const & getJoinGame() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<SocialManager::FriendsView> const m_friendsView;
	std::shared_ptr<UiScene> const m_scene;
	bool * const m_chatEntryOpen;
	std::string * const m_friendText;
	WhisperEntry const m_whisperEntry;
	JoinGame const m_joinGame;
};

#endif
