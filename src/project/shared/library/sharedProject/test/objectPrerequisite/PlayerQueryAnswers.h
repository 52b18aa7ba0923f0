/*
 * Answers the game's player queries on one object from fields the test sets, and logs each
 * question in the order it was asked. The constructor subscribes one Count for each of the twelve
 * int32 queries, plus three member functions for the achievement, character-flag and health-ratio
 * queries. Each answer first appends its label to `asked` and then returns the value stored for
 * it. The destructor unsubscribes the three member answerers itself. The Counts unsubscribe
 * themselves when `m_counts` is destroyed after the destructor body, so the object must outlive
 * this instance.
 */
#ifndef INCLUDED_PlayerQueryAnswers_H
#define INCLUDED_PlayerQueryAnswers_H

#include "shared/player/PlayerEvents.h"

#include "shared/core/CrcString.h"
#include "shared/event/Event.h"
#include "shared/object/Object.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// Answers on one object every query the client's properties answer for the game's
// prerequisites, as the player's properties would, and notes each question in order: a count
// or the health ratio by its query's name, a flag query as "<name>(<argument>)". Nothing
// answers "IsEligibleForFreeElixirQuery", as nothing in the client does.
class PlayerQueryAnswers
{
public:
	// Each subscription is made against this object, which is held by reference, so the object has
	// to stay alive until the destructor has unsubscribed.
	explicit PlayerQueryAnswers(Object & object) :
		m_object(object)
	{
		addCount(GetAchievementPointsQuery::get(), "GetAchievementPointsQuery");
		addCount(GetAuctionSlotsInUseQuery::get(), "GetAuctionSlotsInUseQuery");
		addCount(GetAuctionSlotsTotalQuery::get(), "GetAuctionSlotsTotalQuery");
		addCount(GetCashQuery::get(), "GetCashQuery");
		addCount(GetCtfDeathsQuery::get(), "GetCtfDeathsQuery");
		addCount(GetCtfGoalsQuery::get(), "GetCtfGoalsQuery");
		addCount(GetCtfKillsQuery::get(), "GetCtfKillsQuery");
		addCount(GetDeathsQuery::get(), "GetDeathsQuery");
		addCount(GetDmDeathsQuery::get(), "GetDmDeathsQuery");
		addCount(GetDmKillsQuery::get(), "GetDmKillsQuery");
		addCount(GetKillsQuery::get(), "GetKillsQuery");
		addCount(GetLevelQuery::get(), "GetLevelQuery");
		HasAchievementQuery::get().subscribe(m_object, this, &PlayerQueryAnswers::hasAchievement);
		HasCharacterFlagQuery::get().subscribe(m_object, this, &PlayerQueryAnswers::hasCharacterFlag);
		GetHealthRatioQuery::get().subscribe(m_object, this, &PlayerQueryAnswers::getHealthRatio);
	}

	// Only the three member answerers are removed here; each Count removes its own subscription in
	// its destructor, which runs when `m_counts` is destroyed.
	~PlayerQueryAnswers()
	{
		HasAchievementQuery::get().unsubscribe(m_object, this, &PlayerQueryAnswers::hasAchievement);
		HasCharacterFlagQuery::get().unsubscribe(m_object, this, &PlayerQueryAnswers::hasCharacterFlag);
		GetHealthRatioQuery::get().unsubscribe(m_object, this, &PlayerQueryAnswers::getHealthRatio);
	}

	// Copying is deleted because every subscription holds this instance's address.
	PlayerQueryAnswers(PlayerQueryAnswers const &) = delete;
	PlayerQueryAnswers & operator=(PlayerQueryAnswers const &) = delete;

	// The answer of a count query, by its name; every count is 0 until set.
	void setCount(std::string const & queryName, int32 const value)
	{
		// This sets every Count with that query name; a name that matches none changes nothing, so
		// a mistyped name leaves that count at 0.
		for (std::unique_ptr<Count> const & count : m_counts)
			if (count->name == queryName)
				count->value = value;
	}

	// The value returned to GetHealthRatioQuery.
	float healthRatio = 0.0f;
	// The CRCs answered true.
	std::set<uint32> achievements;
	std::set<uint32> characterFlags;
	// Each question in the order it was asked; the counts hold a reference to this vector and
	// write into it.
	std::vector<std::string> asked;

private:
	// One subscriber per int32 query, holding the value it returns and a reference to the shared
	// log.
	class Count
	{
	public:
		Count(QueryType<int32> const & query, Object & object, char const * const queryName, std::vector<std::string> & log) :
			name(queryName),
			value(0),
			m_query(query),
			m_object(object),
			m_log(log)
		{
			m_query.subscribe(m_object, this, &Count::answer);
		}

		~Count()
		{
			m_query.unsubscribe(m_object, this, &Count::answer);
		}

		Count(Count const &) = delete;
		Count & operator=(Count const &) = delete;

		std::string const name;
		int32 value;

	private:
		// Records the query's name before returning, so a question appears in the log even when
		// its answer is 0.
		int32 answer()
		{
			m_log.push_back(name);
			return value;
		}

		QueryType<int32> const & m_query;
		Object & m_object;
		std::vector<std::string> & m_log;
	};

	void addCount(QueryType<int32> const & query, char const * const queryName)
	{
		// Each Count is held by pointer so that its address, which its subscription holds, stays
		// fixed when the vector grows.
		m_counts.push_back(std::make_unique<Count>(query, m_object, queryName, asked));
	}

	// The id is logged in decimal, for example "HasAchievementQuery(42)" for id 42.
	bool hasAchievement(uint32 const id)
	{
		asked.push_back("HasAchievementQuery(" + std::to_string(id) + ")");
		return achievements.count(id) != 0;
	}

	bool hasCharacterFlag(uint32 const flag)
	{
		asked.push_back("HasCharacterFlagQuery(" + std::to_string(flag) + ")");
		return characterFlags.count(flag) != 0;
	}

	float getHealthRatio()
	{
		asked.push_back("GetHealthRatioQuery");
		return healthRatio;
	}

	Object & m_object;
	std::vector<std::unique_ptr<Count>> m_counts;
};

#endif
