#ifndef INCLUDED_SessionTopicsTestKit_H
#define INCLUDED_SessionTopicsTestKit_H

// A handler of the tests' own for the account data, which fires its event on the session alone
// (the zone's handler also tells the notifications), and fakes of the account's collaborators.
// Shared by the session tests and the session fuzz target.

#include "SessionTestKit.h"

#include "shared/game/SessionAccountCollaborators.h"
#include "shared/service/NativeX.h"

#include "shared/guild/GuildRosterMessages.h"
#include "shared/leaderboard/LeaderboardMessages.h"
#include "shared/message/AccountMessages.h"
#include "shared/message/CharacterMessages.h"
#include "shared/message/ChatMessages.h"

#include <map>
#include <string>
#include <vector>

namespace SessionTestKitNamespace
{
	inline void registerTopicStandInHandlers()
	{
		registerFiring<AccountDataMessage>([](EventContextOwner & owner, AccountDataMessage const & message) {
			AccountDataEvent::get().fire(owner, static_cast<uint32>(message.getPlatinumReceived()), static_cast<uint32>(message.getPlatinumSpent()), message.getAccountFlag(), message.getFirstCount(), message.getStashItemCountMaximum(), static_cast<uint32>(message.getStashGold()), message.getStashHealthPotions(), message.getStashManaPotions(), message.getAccountTime(), message.getReferrals(), message.getAccountFlags());
		});
	}

	// Records what the model hands to the game window, the ad network and collision; answers
	// collision as set.
	struct AccountLog :
		GameWindowAccount::Implementation,
		NativeX::Implementation,
		CollisionResolution::Implementation
	{
		AccountLog()
		{
			GameWindowAccount::install(this);
			NativeX::install(this);
			CollisionResolution::install(this);
		}

		~AccountLog() override
		{
			GameWindowAccount::install(nullptr);
			NativeX::install(nullptr);
			CollisionResolution::install(nullptr);
		}

		void setAdminAccount(bool const admin) override { adminCalls.push_back(admin); }
		std::string getAccountName() override { return "ann@example.com"; }
		std::string getLastClusterPreference() override { return "east"; }
		void setSavedCharacterCount(std::string const & accountName, std::string const & cluster, int32 const count) override
		{
			savedCounts.push_back(accountName + "/" + cluster + "=" + std::to_string(count));
		}
		void start(std::string const & accountId, std::string const & characterId) override
		{
			userIdentifiers.push_back(accountId + " " + characterId);
		}
		void showOffers() override {}
		void showLobbyAd() override {}
		bool resolvePosition(Collision const &, Vector2d const & from, Vector2d const & to, Vector2d & resolved, float const radius) override
		{
			resolveCalls.push_back({from, to, radius});
			resolved = to;
			return reachable;
		}

		struct Resolve
		{
			Vector2d from;
			Vector2d to;
			float radius;
		};

		std::vector<bool> adminCalls;
		std::vector<std::string> savedCounts;
		std::vector<std::string> userIdentifiers;
		std::vector<Resolve> resolveCalls;
		bool reachable = true;
	};

	// Answers "GetNameQuery" for the objects it was given, while they live.
	class NameAnswers
	{
	public:
		~NameAnswers()
		{
			for (auto const & entry : m_entries)
			{
				std::shared_ptr<Object> const object = entry->object.lock();
				if (object)
					GetNameQuery::get().unsubscribe(*object, entry.get(), &Entry::answer);
			}
		}

		// A player character is given the name as the server renames it.
		void name(Object & object, std::string const & name)
		{
			if (PlayerProperty::find(object))
			{
				SetNameEvent::fire(object, name);
				return;
			}
			auto entry = std::make_unique<Entry>();
			entry->object = object.shared_from_this();
			entry->name = name;
			GetNameQuery::get().subscribe(object, entry.get(), &Entry::answer);
			m_entries.push_back(std::move(entry));
		}

	private:
		struct Entry
		{
			std::string const * answer() { return &name; }
			std::weak_ptr<Object> object;
			std::string name;
		};

		std::vector<std::unique_ptr<Entry>> m_entries;
	};
}

#endif
