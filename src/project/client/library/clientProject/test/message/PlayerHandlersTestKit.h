/*
 * Sets up a fixture for the combat, progression and achievement handlers on top of the zone
 * handler fixture, recording everything the handlers fire as plain text lines. Each object added
 * gets an Answers, which answers its health, mana, kill and level queries from test-set fields.
 * Each object and the session also get one EventLine per event type, and each line appends
 * "label:Name(arguments)" to the shared log, built with the text overloads. SetUp writes the kit's
 * files before the base catalogues them, rebinds the PLAY tag to createPlayerTemplate, loads the
 * configuration texts and installs GameData. expectRows sends each row's frames and compares the
 * lines the log gains. TearDown drops the listeners before the answers and the objects they point
 * at.
 */
#ifndef INCLUDED_PlayerHandlersTestKit_H
#define INCLUDED_PlayerHandlersTestKit_H

// The zone handlers' fixture with what the combat, progression and achievement handlers reach:
// two characters whose template has the player property template's tag ("object/hero.obt":
// 9 the local player, 10 another) and a creature (11), answers to the queries of each object
// set by the test, a log of every event the handlers fire on the objects and the session, the
// client configuration's cash and level-up texts, a skill file, and the player template, skill
// and achievement table as the test fills them.

#include "ZoneHandlersTestKit.h"
#include "../core/ClientGameConfigTestKit.h"
#include "../core/ProjectChainTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/PlayerSessionEvents.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/property/AddOverheadTextEvent.h"

#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillList.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/SkillFile.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PlayerHandlersTestKitNamespace
{
	using namespace ZoneHandlersTestKitNamespace;

	// The names whose CRCs the handlers pass as style and effect ids, shown by name in the log.
	inline std::map<uint32, std::string> const & getNames()
	{
		// Built once, on the first call, by the immediately invoked lambda, and shared by every
		// later call.
		static std::map<uint32, std::string> const names = [] {
			std::map<uint32, std::string> result;
			// Each name is keyed by its wireTypeId, so a style id of "_xp" is logged as "_xp"
			// instead of a number.
			for (char const * const name : {"_hitHealth", "_criticalHitHealth", "_hitMana", "_criticalHitMana", "_addedHealth", "_subtractedHealth", "_addedMana", "_miss", "_dodge",
					 "_combo", "_xp", "_addedCash", "_potion", "_level", "_combo_fx", "_fx_first", "_fx_second", "_targetAcquired", "_onQuestGrant", "_onQuestComplete",
					 "_onQuestAbandon", "_onQuestObjectiveUpdate"})
				result[wireTypeId(name)] = name;
			return result;
		}();
		return names;
	}

	// A value equal to one of the registered CRCs prints as that name, whatever it stands for in
	// the event. Anything else prints in decimal, so wireTypeId("_miss") gives "_miss" and 5 gives
	// "5".
	inline std::string text(uint32 const value)
	{
		std::map<uint32, std::string>::const_iterator const name = getNames().find(value);
		return name != getNames().end() ? name->second : std::to_string(value);
	}
	// Signed values get their own overload, so they keep their sign and skip the name lookup: -1
	// prints "-1". The uint8 overload also prints a number, not a character.
	inline std::string text(int32 const value) { return std::to_string(value); }
	inline std::string text(uint8 const value) { return std::to_string(value); }
	inline std::string text(bool const value) { return value ? "true" : "false"; }
	// %g gives the shortest form up to six significant digits: 2.5 prints "2.5" and 0.0f prints
	// "0", which is what the use-time rows expect.
	inline std::string text(float const value)
	{
		char buffer[32];
		snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(value));
		return buffer;
	}
	inline std::string text(std::string const & value) { return value; }
	inline std::string text(CrcString const & value) { return value.getStdString(); }
	// A timestamp is logged as whole seconds since the epoch, which is what the rows compare
	// against the injected clock.
	inline std::string text(Timestamp const & value) { return std::to_string(value.getSecondsSinceEpoch()); }
	// An object is logged by its network id, such as "9".
	inline std::string text(Object const & value) { return std::to_string(value.getNetworkId()); }
	// A null pointer prints "none", as for a provider or used object that is not in the world.
	inline std::string text(std::shared_ptr<Object> const & value) { return value ? text(*value) : "none"; }
	// Only the number of results is shown, not their contents.
	inline std::string text(AchievementGrantResults const & value) { return "results " + std::to_string(value.size()); }
	// Elements are joined with commas and no spaces: {1,-1} gives "[1,-1]", and an empty vector
	// gives "[]".
	inline std::string text(std::vector<uint32> const & values)
	{
		std::string result = "[";
		for (size_t i = 0; i < values.size(); ++i)
			result += (i ? "," : "") + std::to_string(values[i]);
		return result + "]";
	}
	inline std::string text(std::vector<int32> const & values)
	{
		std::string result = "[";
		for (size_t i = 0; i < values.size(); ++i)
			result += (i ? "," : "") + std::to_string(values[i]);
		return result + "]";
	}
	// Entries come out in key order. The separator test uses size() > 1 because the result already
	// holds "{"; for example {6:2, 9:1} gives "{6:2,9:1}".
	inline std::string text(std::map<uint32, int32> const & values)
	{
		std::string result = "{";
		for (auto const & entry : values)
			result += (result.size() > 1 ? "," : "") + std::to_string(entry.first) + ":" + std::to_string(entry.second);
		return result + "}";
	}

	// Gives EventLines of different argument types one base with a virtual destructor, so
	// m_listeners can own them all and unsubscribe each one on destruction.
	class Listener
	{
	public:
		virtual ~Listener() = default;
	};

	// Logs every firing of one event on one context as "label:Name(arguments)".
	template <typename... Arguments>
	class EventLine : public Listener
	{
	public:
		// Subscribes at once and keeps references to the event type, the owner and the log. All
		// three must outlive the line, which is why TearDown clears m_listeners first.
		EventLine(EventType<Arguments...> const & type, EventContextOwner & owner, std::string const & line, std::vector<std::string> & log) :
			m_type(type),
			m_owner(owner),
			m_line(line),
			m_log(log)
		{
			m_type.subscribe(m_owner, this, &EventLine::on);
		}

		// Unsubscribes with the same owner, object and method it subscribed with.
		~EventLine() override { m_type.unsubscribe(m_owner, this, &EventLine::on); }

		// Called once per firing with the event's arguments in order. Each argument goes through
		// the text overload for its type, and a type with no overload does not compile.
		void on(Arguments... values)
		{
			std::string joined;
			size_t index = 0;
			((joined += (index++ ? "," : "") + text(values)), ...);
			// For example, a grant of 250 on object 9 gives "9:GrantExperienceEvent(250)".
			m_log.push_back(m_line + "(" + joined + ")");
		}

	private:
		EventType<Arguments...> const & m_type;
		EventContextOwner & m_owner;
		std::string const m_line;
		std::vector<std::string> & m_log;
	};

	// Deduces the argument types from the event type and returns an owning pointer; the line's
	// prefix is label + ":" + name.
	template <typename... Arguments>
	std::unique_ptr<Listener> listen(EventType<Arguments...> const & type, char const * const name, EventContextOwner & owner, std::string const & label, std::vector<std::string> & log)
	{
		return std::make_unique<EventLine<Arguments...>>(type, owner, label + ":" + name, log);
	}

	// Answers an object's queries with the values the test sets; a grant of 100 experience
	// or more raises the level by one for each 100, and a kill counts.
	class Answers
	{
	public:
		// Subscribes the four resource queries, two counter queries and two events on this one
		// object; the destructor undoes each of them.
		explicit Answers(Object & object) : m_object(object)
		{
			GetCurrentHealthQuery::get().subscribe(object, this, &Answers::currentHealth);
			GetMaximumHealthQuery::get().subscribe(object, this, &Answers::maximumHealth);
			GetCurrentManaQuery::get().subscribe(object, this, &Answers::currentMana);
			GetMaximumManaQuery::get().subscribe(object, this, &Answers::maximumMana);
			GetKillsQuery::get().subscribe(object, this, &Answers::getKills);
			GetLevelQuery::get().subscribe(object, this, &Answers::getLevel);
			GrantExperienceEvent::get().subscribe(object, this, &Answers::onGrant);
			AddKillEvent::get().subscribe(object, this, &Answers::onKill);
		}

		// Unsubscribes through m_object, so the object must still exist. TearDown clears m_answers
		// before m_objects for that reason.
		~Answers()
		{
			GetCurrentHealthQuery::get().unsubscribe(m_object, this, &Answers::currentHealth);
			GetMaximumHealthQuery::get().unsubscribe(m_object, this, &Answers::maximumHealth);
			GetCurrentManaQuery::get().unsubscribe(m_object, this, &Answers::currentMana);
			GetMaximumManaQuery::get().unsubscribe(m_object, this, &Answers::maximumMana);
			GetKillsQuery::get().unsubscribe(m_object, this, &Answers::getKills);
			GetLevelQuery::get().unsubscribe(m_object, this, &Answers::getLevel);
			GrantExperienceEvent::get().unsubscribe(m_object, this, &Answers::onGrant);
			AddKillEvent::get().unsubscribe(m_object, this, &Answers::onKill);
		}

		// Copying is deleted because every subscription is keyed by this instance's address.
		Answers(Answers const &) = delete;
		Answers & operator=(Answers const &) = delete;

		// Public so a test can set them through answers(id); each query returns the current value,
		// and level starts at 1.
		float health = 0.0f;
		float healthMaximum = 0.0f;
		float mana = 0.0f;
		float manaMaximum = 0.0f;
		int32 kills = 0;
		int32 level = 1;

	private:
		float currentHealth() { return health; }
		float maximumHealth() { return healthMaximum; }
		float currentMana() { return mana; }
		float maximumMana() { return manaMaximum; }
		int32 getKills() { return kills; }
		int32 getLevel() { return level; }
		// The level rises by experience / 100, truncated toward zero: 250 raises it by 2, 99
		// leaves it as is, and -150 lowers it by 1.
		void onGrant(float const experience) { level += static_cast<int32>(experience / 100.0f); }
		void onKill() { ++kills; }

		Object & m_object;
	};

	// The player template's kill texts and advancement rows, as the test sets them; the skills
	// come from the skill list.
	class GameData : public PlayerPropertyTemplate::Implementation
	{
	public:
		// The same kill texts are returned for any template.
		std::map<int32, std::string> const & getKillMessages(PropertyTemplate const &) const override { return killMessages; }

		// Only the skill is filled in, from skillsByLevel. For a level with no entry, the data
		// stays default-constructed, so that level grants no skill.
		PlayerPropertyTemplate::AdvancementData getAdvancementData(PropertyTemplate const &, int const level) const override
		{
			PlayerPropertyTemplate::AdvancementData data;
			std::map<int, std::string>::const_iterator const skill = skillsByLevel.find(level);
			if (skill != skillsByLevel.end())
				data.skill = SkillList::fetch(CrcString(skill->second));
			return data;
		}

		std::map<int32, std::string> killMessages;
		std::map<int, std::string> skillsByLevel;
	};

	// A single kind with tag "PLAY", shared by every template createPlayerTemplate builds.
	inline SessionTestKitNamespace::PropertyKind const & getPlayerKind()
	{
		static SessionTestKitNamespace::PropertyKind const kind{"PLAY", "PlayerProperty"};
		return kind;
	}

	// Reads the PLAY form's DATA chunk, discards its one int32, and exits the chunk and form in
	// reverse order of entry. The file must hold exactly that layout.
	inline std::shared_ptr<PropertyTemplate> createPlayerTemplate(CrcString const & fileName, DataFileReadInterface & reader)
	{
		reader.enterForm(makeTag("PLAY"));
		reader.enterChunk(makeTag("DATA"));
		reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<SessionTestKitNamespace::KitPropertyTemplate>(fileName, getPlayerKind());
	}

	// Frames the server sends and the lines the log then gains.
	struct Row
	{
		// Shown by SCOPED_TRACE when the row fails.
		char const * what;
		std::vector<ZoneFrame> frames;
		std::vector<std::string> heard;
		// Run before the frames are sent.
		std::function<void()> before = nullptr;
	};

	class PlayerHandlersFixture : public ZoneHandlersFixture
	{
	protected:
		// Rows run in order on the same fixture, so state one row leaves behind carries into the
		// next. before runs first, such as rewriting a configuration text, and then the lines
		// exchange returns for the frames must equal heard exactly, in order.
		void expectRows(std::vector<Row> const & rows)
		{
			for (Row const & row : rows)
			{
				SCOPED_TRACE(row.what);
				if (row.before)
					row.before();
				EXPECT_EQ(exchange(row.frames), row.heard);
			}
		}

		// The template and skill files must exist before the base SetUp catalogues the data.
		void SetUp() override
		{
			// Before the engine catalogues the kit's files.
			m_data.writeFile("object/hero.obt", SessionTestKitNamespace::objectTemplateFile({"PLAY"}));
			m_data.writeFile("skill/fire.skl", SkillFile::passive("Fireball").tree().toIff());
			ZoneHandlersFixture::SetUp();
			// In place of the real player template the session fixture bound.
			PropertyTemplateList::removeBinding(makeTag("PLAY"));
			PropertyTemplateList::assignBinding(makeTag("PLAY"), "PlayerProperty", nullptr, createPlayerTemplate, false);
			// Texts 100, 120 and 121 are written before install and the initialize chain, which
			// then read them.
			writeConfig("+%AMOUNT% gold", "Level %LEVEL%: learned %SKILL%! (%LEVEL%)", "Now level %LEVEL% %SKILL%");
			ClientGameConfig::install();
			runProjectInitializeChain();
			// GameData answers kill texts and advancement rows from this point on; TearDown
			// installs nullptr before the member is destroyed.
			PlayerPropertyTemplate::install(&m_gameData);
			connectModel();
			// The session gets the same event lines as the objects, under the label "session".
			listenTo(*m_session, "session");
		}

		void TearDown() override
		{
			// Listeners first, then answers, then objects, so nothing unsubscribes from an object
			// that is already gone.
			m_listeners.clear();
			m_answers.clear();
			m_objects.clear();
			PlayerPropertyTemplate::install(nullptr);
			ZoneHandlersFixture::TearDown();
		}

		// The configuration's cash text and the level-up texts with and without a skill.
		void writeConfig(std::string const & cash, std::string const & levelUpWithSkill, std::string const & levelUp)
		{
			// Writes the shared configuration with the cash text at 100 and the two level-up texts
			// at 120 and 121, plus a platform file.
			m_data.writeFile(ClientGameConfigTestKit::cms_sharedName,
				ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::makeFullLists(), "0088", {}, {{100, cash}, {120, levelUpWithSkill}, {121, levelUp}}).toIff());
			m_data.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
		}

		// The player (9), another character (10) and a creature (11), each with answers and a log.
		void makeObjects(bool const withPlayer = true)
		{
			// The player id is set even when withPlayer is false, so messages for 9 then find no
			// object.
			m_model->setPlayerId(9);
			if (withPlayer)
				add(fireCreate(9, "object/hero.obt"));
			add(fireCreate(10, "object/hero.obt"));
			add(fireCreate(11, "object/creature.obt"));
		}

		// ASSERT_TRUE only returns from add, so the calling test keeps running after a null
		// object.
		void add(std::shared_ptr<Object> const & object)
		{
			ASSERT_TRUE(object);
			m_objects.push_back(object);
			// Answers are keyed by network id; adding a second object with the same id destroys
			// the first one's Answers, which unsubscribes it.
			m_answers[static_cast<uint32>(object->getNetworkId())] = std::make_unique<Answers>(*object);
			listenTo(*object, std::to_string(object->getNetworkId()));
		}

		// at throws std::out_of_range for an id that was never added.
		Answers & answers(uint32 const id) { return *m_answers.at(id); }

		// Every owner writes into the one m_log, so the log keeps the firing order across objects
		// and the session.
		void listenTo(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(ApplyHealthDamageEvent::get(), "ApplyHealthDamageEvent", owner, label, m_log));
			to.push_back(listen(ApplyManaDamageEvent::get(), "ApplyManaDamageEvent", owner, label, m_log));
			to.push_back(listen(ApplyHealthHealEvent::get(), "ApplyHealthHealEvent", owner, label, m_log));
			to.push_back(listen(ApplyManaHealEvent::get(), "ApplyManaHealEvent", owner, label, m_log));
			to.push_back(listen(SetCurrentHealthEvent::get(), "SetCurrentHealthEvent", owner, label, m_log));
			to.push_back(listen(SetCurrentManaEvent::get(), "SetCurrentManaEvent", owner, label, m_log));
			to.push_back(listen(SetKillContinuityEvent::get(), "SetKillContinuityEvent", owner, label, m_log));
			to.push_back(listen(GrantExperienceEvent::get(), "GrantExperienceEvent", owner, label, m_log));
			to.push_back(listen(AdjustCashEvent::get(), "AdjustCashEvent", owner, label, m_log));
			to.push_back(listen(AdjustHealthPotionsEvent::get(), "AdjustHealthPotionsEvent", owner, label, m_log));
			to.push_back(listen(AdjustManaPotionsEvent::get(), "AdjustManaPotionsEvent", owner, label, m_log));
			to.push_back(listen(AdjustInventorySlotsEvent::get(), "AdjustInventorySlotsEvent", owner, label, m_log));
			to.push_back(listen(AdjustAuctionSlotsInUseEvent::get(), "AdjustAuctionSlotsInUseEvent", owner, label, m_log));
			to.push_back(listen(AdjustAuctionSlotsTotalEvent::get(), "AdjustAuctionSlotsTotalEvent", owner, label, m_log));
			to.push_back(listen(UpdateActionPointsEvent::get(), "UpdateActionPointsEvent", owner, label, m_log));
			to.push_back(listen(AddAchievementsEvent::get(), "AddAchievementsEvent", owner, label, m_log));
			to.push_back(listen(AddAchievementPointsEvent::get(), "AddAchievementPointsEvent", owner, label, m_log));
			to.push_back(listen(AddTitlesEvent::get(), "AddTitlesEvent", owner, label, m_log));
			to.push_back(listen(GrantCharacterFlagEvent::get(), "GrantCharacterFlagEvent", owner, label, m_log));
			to.push_back(listen(RevokeCharacterFlagEvent::get(), "RevokeCharacterFlagEvent", owner, label, m_log));
			to.push_back(listen(AddKillEvent::get(), "AddKillEvent", owner, label, m_log));
			to.push_back(listen(AddDeathEvent::get(), "AddDeathEvent", owner, label, m_log));
			to.push_back(listen(CtfAddDeathEvent::get(), "CtfAddDeathEvent", owner, label, m_log));
			to.push_back(listen(CtfAddGoalEvent::get(), "CtfAddGoalEvent", owner, label, m_log));
			to.push_back(listen(CtfAddKillEvent::get(), "CtfAddKillEvent", owner, label, m_log));
			to.push_back(listen(DmAddDeathEvent::get(), "DmAddDeathEvent", owner, label, m_log));
			to.push_back(listen(DmAddKillEvent::get(), "DmAddKillEvent", owner, label, m_log));
			to.push_back(listen(RespecEvent::get(), "RespecEvent", owner, label, m_log));
			to.push_back(listen(SetSpentAttributePointsEvent::get(), "SetSpentAttributePointsEvent", owner, label, m_log));
			to.push_back(listen(RespecSkillsEvent::get(), "RespecSkillsEvent", owner, label, m_log));
			to.push_back(listen(SpendAttributePointEvent::get(), "SpendAttributePointEvent", owner, label, m_log));
			to.push_back(listen(SetAttributeBuildEvent::get(), "SetAttributeBuildEvent", owner, label, m_log));
			to.push_back(listen(SetAttributeBuildNameEvent::get(), "SetAttributeBuildNameEvent", owner, label, m_log));
			to.push_back(listen(SkillRankChangedEvent::get(), "SkillRankChangedEvent", owner, label, m_log));
			to.push_back(listen(SetSkillSlotEvent::get(), "SetSkillSlotEvent", owner, label, m_log));
			to.push_back(listen(AddOverheadTextEvent::get(), "AddOverheadTextEvent", owner, label, m_log));
			to.push_back(listen(PlayClientEffectEventEvent::get(), "PlayClientEffectEventEvent", owner, label, m_log));
			to.push_back(listen(ObjectTookDamageEvent::get(), "ObjectTookDamageEvent", owner, label, m_log));
			to.push_back(listen(PlayerLeveledEvent::get(), "PlayerLeveledEvent", owner, label, m_log));
			to.push_back(listen(AddAccountFlagsEvent::get(), "AddAccountFlagsEvent", owner, label, m_log));
			to.push_back(listen(RemoveAccountFlagsEvent::get(), "RemoveAccountFlagsEvent", owner, label, m_log));
			to.push_back(listen(AddZoneFlagEvent::get(), "AddZoneFlagEvent", owner, label, m_log));
			to.push_back(listen(RemoveZoneFlagEvent::get(), "RemoveZoneFlagEvent", owner, label, m_log));
		}

		// Handed to PlayerPropertyTemplate::install in SetUp; tests fill killMessages and
		// skillsByLevel.
		GameData m_gameData;
		std::vector<std::shared_ptr<Object>> m_objects;
		std::map<uint32, std::unique_ptr<Answers>> m_answers;
		std::vector<std::unique_ptr<Listener>> m_listeners;
	};
}

#endif
