/*
 * Builds the controller table in memory and runs the notification manager over it with real
 * controller kinds. Each entry carries an enabled chunk, a template chunk and the kind's own
 * block. PlayerAnswers subscribes to the player's queries when constructed and unsubscribes when
 * destroyed, answering from public fields, so a test sets a field and a kind's query sees the new
 * value. ControllersFixture's SetUp installs the table and session preferences and takes the
 * manager's local event context. A test then installs its kinds and calls loadKinds, and start
 * fires PlayerChangedEvent so the player's controllers activate. TearDown changes the player to
 * none before the listener and answers are released.
 */
#ifndef INCLUDED_GameNotificationControllersTestKit_H
#define INCLUDED_GameNotificationControllersTestKit_H

// The running notification manager with the real controller kinds a test installs, the
// controller table written by hand with each kind's own block, a player whose queries answer
// from public fields, and the notices' log of the notification test kit.
#include "GameNotificationTestKit.h"
#include "GameNotificationFixture.h"

#include "shared/game/SessionEvents.h"
#include "shared/game/SocialManager.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/mission/MissionProgressEvents.h"
#include "shared/player/SessionPreferences.h"
#include "shared/quest/QuestEvents.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/statistic/StatisticEvents.h"

#include "shared/core/ProjectInitializeChain.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/InjectedClock.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameNotificationControllersTestKit
{
	using namespace GameNotificationTestKit;

	// One entry of the controller table: the kind's tag, its template's text and switch, and
	// the kind's own block.
	struct KindEntry
	{
		std::string tag;
		std::string text;
		DataFileBuilder block;
		// Written into the entry's DATA chunk; 0 switches the entry off.
		int8 enabled = 1;
		// Written into the template chunk, after the button text.
		int8 dismissOnActivate = 1;
	};

	// FORM tag > FORM version > FORM "SSWA" > CHUNK "0000" {window name, context, object template}.
	inline DataFileBuilder statusBlock(std::string const & tag, std::string const & windowName, std::string const & context = std::string(), std::string const & version = "0000")
	{
		DataFileBuilder tree;
		// Each end closes one open node, so the four ends close the chunk, SSWA, the version form
		// and the tag form; objectTemplate is always empty.
		tree.form(tag).form(version).form("SSWA").chunk("0000").str(windowName, "windowName").str(context, "context").str(std::string(), "objectTemplate").end().end().end().end();
		return tree;
	}

	// A page block (FORM "OIWA" or "SMNA" > CHUNK "0000" {ui page}).
	inline DataFileBuilder pageBlock(std::string const & formTag, std::string const & uiPage)
	{
		DataFileBuilder tree;
		// The two ends close the chunk and then the page form.
		tree.form(formTag).chunk("0000").str(uiPage, "uiPage").end().end();
		return tree;
	}

	inline DataFileBuilder controllerTable(std::vector<KindEntry> const & entries)
	{
		DataFileBuilder tree;
		// The layout is GNCT > 0000 > PGNC. Inside it, each entry is a GNCT form holding a DATA
		// chunk, a GNOT template form at chunk version 0001, and the kind's block.
		tree.form("GNCT").form("0000").form("PGNC");
		for (KindEntry const & entry : entries)
		{
			tree.form("GNCT").chunk("DATA").i8(entry.enabled, "enabled").end();
			// The button text is always "Go", and the icon and sound are empty, so loading a
			// template needs no icon or sample look-up.
			tree.form("GNOT").chunk("0001").str(entry.text, "text").str("Go", "buttonText").i8(entry.dismissOnActivate, "dismissOnActivate").str(std::string(), "icon").str(std::string(), "soundTemplate").end().end();
			// The caller's block is appended unchanged inside the entry's form, so the block must
			// carry its own outer forms.
			tree.append(entry.block);
			tree.end();
		}
		// The three ends close PGNC, the version form and the outer GNCT.
		tree.end().end().end();
		return tree;
	}

	// Answers the player's queries that the kinds ask, from its fields.
	class PlayerAnswers
	{
	public:
		// Each query is subscribed on this player with this object's handler, and the destructor
		// mirrors the list query by query.
		explicit PlayerAnswers(Object & player) :
			m_player(player)
		{
			GetCharacterIdQuery::get().subscribe(m_player, this, &PlayerAnswers::answerCharacterId);
			GetLevelQuery::get().subscribe(m_player, this, &PlayerAnswers::answerLevel);
			GetDeathsQuery::get().subscribe(m_player, this, &PlayerAnswers::answerDeaths);
			GetMissionsReadyForIterationCompletionQuery::get().subscribe(m_player, this, &PlayerAnswers::answerMissions);
			GetFriendStatusDataQuery::get().subscribe(m_player, this, &PlayerAnswers::answerFriends);
			GetGuildInvitationsQuery::get().subscribe(m_player, this, &PlayerAnswers::answerGuildInvitations);
			GetNumberOfPendingFriendsQuery::get().subscribe(m_player, this, &PlayerAnswers::answerPendingFriends);
			GetObjectByIdQuery::get().subscribe(m_player, this, &PlayerAnswers::answerObject);
			GetActiveQuestsQuery::get().subscribe(m_player, this, &PlayerAnswers::answerActiveQuests);
			GetNumberOfAttributePointsQuery::get().subscribe(m_player, this, &PlayerAnswers::answerAttributePoints);
			GetNumberOfSkillPointsQuery::get().subscribe(m_player, this, &PlayerAnswers::answerSkillPoints);
			GetPlatinumAvailableQuery::get().subscribe(m_player, this, &PlayerAnswers::answerPlatinum);
			GetAccountIdQuery::get().subscribe(m_player, this, &PlayerAnswers::answerAccountId);
		}

		~PlayerAnswers()
		{
			GetCharacterIdQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerCharacterId);
			GetLevelQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerLevel);
			GetDeathsQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerDeaths);
			GetMissionsReadyForIterationCompletionQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerMissions);
			GetFriendStatusDataQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerFriends);
			GetGuildInvitationsQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerGuildInvitations);
			GetNumberOfPendingFriendsQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerPendingFriends);
			GetObjectByIdQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerObject);
			GetActiveQuestsQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerActiveQuests);
			GetNumberOfAttributePointsQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerAttributePoints);
			GetNumberOfSkillPointsQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerSkillPoints);
			GetPlatinumAvailableQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerPlatinum);
			GetAccountIdQuery::get().unsubscribe(m_player, this, &PlayerAnswers::answerAccountId);
		}

		// Subscriptions are made with this, so a copy would not be subscribed to anything.
		PlayerAnswers(PlayerAnswers const &) = delete;
		PlayerAnswers & operator=(PlayerAnswers const &) = delete;

		UniqueId characterId;
		int32 level = 1;
		int32 deaths = 0;
		GetMissionsReadyForIterationCompletionQuery::Missions missions;
		SocialManager::FriendList friends;
		std::vector<std::string> guildInvitations;
		uint32 pendingFriends = 0;
		std::map<uint32, std::shared_ptr<Object>> objects;
		ActiveQuests activeQuests;
		int32 attributePoints = 0;
		int32 skillPoints = 0;
		int32 platinum = 0;
		UniqueId accountId;

	private:
		// The pointer answers return the fields' addresses, so they see later changes but stay
		// valid only while this object lives.
		UniqueId const * answerCharacterId() { return &characterId; }
		int32 answerLevel() { return level; }
		int32 answerDeaths() { return deaths; }
		GetMissionsReadyForIterationCompletionQuery::Missions const * answerMissions() { return &missions; }
		SocialManager::FriendList const * answerFriends() { return &friends; }
		std::vector<std::string> const * answerGuildInvitations() { return &guildInvitations; }
		uint32 answerPendingFriends() { return pendingFriends; }
		ActiveQuests const * answerActiveQuests() { return &activeQuests; }
		int32 answerAttributePoints() { return attributePoints; }
		int32 answerSkillPoints() { return skillPoints; }
		int32 answerPlatinum() { return platinum; }
		UniqueId const * answerAccountId() { return &accountId; }
		// Looks the id up in objects; an id not in the map yields an empty pointer.
		std::shared_ptr<Object> answerObject(uint32 const id)
		{
			std::map<uint32, std::shared_ptr<Object>>::const_iterator const found = objects.find(id);
			return found != objects.end() ? found->second : std::shared_ptr<Object>();
		}

		// Held by reference, so the player object must outlive these answers.
		Object & m_player;
	};

	// Answers "GetNameQuery" on another object.
	class NameAnswer
	{
	public:
		// Subscribes on the given object rather than the player, so a test can name any object a
		// kind looks up.
		NameAnswer(Object & object, std::string const & name) :
			m_object(object),
			m_name(name)
		{
			GetNameQuery::get().subscribe(m_object, this, &NameAnswer::answer);
		}

		~NameAnswer() { GetNameQuery::get().unsubscribe(m_object, this, &NameAnswer::answer); }

		NameAnswer(NameAnswer const &) = delete;
		NameAnswer & operator=(NameAnswer const &) = delete;

	private:
		std::string const * answer() { return &m_name; }

		Object & m_object;
		std::string const m_name;
	};

	// Returns an id that is all zero bytes except byte 0, set to first, and byte 15, set to 1;
	// different values of first give different ids.
	inline UniqueId makeId(unsigned char const first)
	{
		uint8 bytes[UniqueId::cms_size] = {};
		bytes[0] = first;
		bytes[15] = 1;
		return UniqueId::fromBytes(bytes);
	}

	// The manager running over the controller table, a player with its answers and the
	// notices' log; SetUp of a test installs its kinds and calls loadKinds.
	class ControllersFixture : public GameNotificationFixture
	{
	protected:
		void SetUp() override
		{
			// Set before the base SetUp so the base set-up runs with the notification manager.
			m_withNotificationManager = true;
			GameNotificationFixture::SetUp();
			// The injected clock is pinned to a fixed second, so times the kinds read are the same
			// on every run.
			m_clock.setSecondsSinceEpoch(1500000000);
			GameNotificationControllerTable::install();
			SessionPreferences::install();
			// kindLog is shared between tests and is cleared so a test sees only its own entries.
			kindLog().clear();
			m_context = GameNotificationManager::getLocalEventContext();
			// Stops the test if there is no context, because the listener and every event below
			// need it.
			ASSERT_TRUE(m_context);
			m_listener = std::make_unique<NoticeListener>(m_context);
			m_answers = std::make_unique<PlayerAnswers>(*m_player);
			// A known character id, so kinds that query it get a set value.
			m_answers->characterId = makeId(1);
		}

		void TearDown() override
		{
			// Guarded because SetUp can stop before m_context is set; the player is changed to
			// none while the answers still exist.
			if (m_context)
				PlayerChangedEvent::fire(*m_context, std::shared_ptr<Object>());
			m_listener.reset();
			m_answers.reset();
			m_otherAnswers.reset();
			m_context.reset();
			GameNotificationFixture::TearDown();
		}

		static void loadKinds(std::vector<KindEntry> const & entries)
		{
			std::string const bytes = controllerTable(entries).toIff();
			// The reader is a temporary that lives only for the load call.
			GameNotificationControllerTable::load(*DataFileReadInterface::openFromMemory(GameNotificationControllerTable::cms_fileName, bytes.data(), static_cast<int32>(bytes.size())));
		}

		// A table read through the ProjectInitializeChain's entry, as the loading window does.
		static void runProjectEntry(char const * const name)
		{
			// Runs every entry with that name; a name not in the chain runs nothing and reports
			// nothing.
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			for (int index = 0; index < static_cast<int>(names.size()); ++index)
				if (names[index] == name)
					ProjectInitializeChain::runEntry(index);
		}

		void changePlayer(std::shared_ptr<Object> const & player)
		{
			PlayerChangedEvent::fire(*m_context, player);
		}

		// The player's controllers activated; the log starts empty.
		void start()
		{
			changePlayer(m_player);
			// Drops whatever activation logged, so a test checks only what follows start.
			takeLog();
		}

		void dismiss(std::shared_ptr<GameNotification> const & notification)
		{
			GameNotificationDismissedEvent::fire(*m_context, notification);
		}

		// The live notices' texts, sorted: the manager keeps each kind's notices apart.
		static std::vector<std::string> liveTexts()
		{
			std::vector<std::shared_ptr<GameNotification>> live;
			GameNotificationManager::getNotifications(live);
			std::vector<std::string> texts;
			for (std::shared_ptr<GameNotification> const & notification : live)
				texts.push_back(notification->getText());
			// Sorted so that assertions do not depend on the order in which the manager returns
			// notices.
			std::sort(texts.begin(), texts.end());
			return texts;
		}

		std::shared_ptr<GameNotification> lastActivated() const
		{
			// Returns an empty pointer when nothing has been activated yet.
			return m_listener->activated.empty() ? std::shared_ptr<GameNotification>() : m_listener->activated.back();
		}

		InjectedClock m_clock;
		std::shared_ptr<LocalEventContext> m_context;
		std::unique_ptr<NoticeListener> m_listener;
		std::shared_ptr<Object> const m_player = std::make_shared<Object>();
		std::unique_ptr<PlayerAnswers> m_answers;
		// A second player for tests that need one; m_otherAnswers stays null unless a test creates
		// it.
		std::shared_ptr<Object> const m_otherPlayer = std::make_shared<Object>();
		std::unique_ptr<PlayerAnswers> m_otherAnswers;
	};
}

#endif
