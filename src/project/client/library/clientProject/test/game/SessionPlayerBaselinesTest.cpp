// A player character made from the zone server's "CreateObject": its template names a player
// template read from its file, whose advancement table grants skills, and the baselines,
// written field by field, are what the player property answers afterwards.
#include "SessionFixture.h"

#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/advancement/AdvancementTableList.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/PlayerPropertyTemplate.h"
#include "shared/player/skill/SkillEvents.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/InjectedClock.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/SkillFile.h"

namespace SessionPlayerBaselinesTestNamespace
{
	// What the recording property saw on its object, in order.
	std::vector<std::string> ms_seen;

	// Listed before the player property in the template, so that it is subscribed before the
	// baselines are read: it records the skills and abilities granted to its object.
	class RecordingProperty : public Property
	{
	public:
		// Subscribes to both grant events on its owner as soon as it is built. Because the hero
		// template lists RECP ahead of the player template's NAME entry, this property exists and
		// is listening before the player property unpacks its baselines, so skills granted during
		// that unpack are recorded.
		RecordingProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
			Property(owner, propertyTemplate)
		{
			AddSkillEvent::get().subscribe(owner, this, &RecordingProperty::onAddSkill);
			AddAbilityEvent::get().subscribe(owner, this, &RecordingProperty::onAddAbility);
		}

		// Unsubscribes with the same owner, receiver and method triple it subscribed with, so the
		// owner's event context keeps no pointer to a destroyed property.
		~RecordingProperty() override
		{
			AddSkillEvent::get().unsubscribe(getOwner(), this, &RecordingProperty::onAddSkill);
			AddAbilityEvent::get().unsubscribe(getOwner(), this, &RecordingProperty::onAddAbility);
		}

		// The id is the CRC of the class name, the same value isPropertyId compares against, so a
		// lookup by that CRC finds this property.
		uint32 getPropertyId() const override { return Crc::calculate("RecordingProperty"); }
		char const * getPropertyName() const override { return "RecordingProperty"; }
		bool isPropertyId(uint32 const propertyId) const override { return propertyId == getPropertyId(); }
		// Never asks for a per-frame alter call; it only reacts to events.
		bool needsAlter() const override { return false; }

	private:
		// Each entry carries the event's name as a prefix, so the expected list tells a skill
		// grant from an ability grant even if the file names were alike.
		void onAddSkill(CrcString const & name) { ms_seen.push_back("AddSkillEvent " + name.getStdString()); }
		void onAddAbility(CrcString const & name) { ms_seen.push_back("AddAbilityEvent " + name.getStdString()); }
	};

	class RecordingPropertyTemplate : public PropertyTemplate
	{
	public:
		using PropertyTemplate::PropertyTemplate;

		// Consumes the whole RECP form without reading it: exitFormSkipping passes over the DATA
		// chunk and its int32 written into the hero template, so the reader is left positioned at
		// the next property form.
		static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			reader.enterForm(makeTag("RECP"));
			reader.exitFormSkipping();
			return std::make_shared<RecordingPropertyTemplate>(fileName);
		}

		Tag getBasePropertyTag() const override { return makeTag("RECP"); }
		Tag getTag() const override { return makeTag("RECP"); }
		char const * getClassName() const override { return "RecordingPropertyTemplate"; }
		// shared_from_this needs the template to be owned by a shared_ptr, which create guarantees
		// through make_shared.
		std::shared_ptr<Property> createProperty(Object & owner) const override
		{
			return std::shared_ptr<Property>(new RecordingProperty(owner, std::static_pointer_cast<PropertyTemplate const>(shared_from_this())));
		}
	};

	class PlayerBaselinesFixture : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			// Written first: the zone's handlers know templates by the CRCs of the files there
			// at the start.
			// Four records, skills at levels 1 and 3.
			m_data.writeFile("advancement/hero.adv", "first\texperience\tskillPoints\tskill\tstrength\tdexterity\tintelligence\tautoSkills\n"
				"0\t10\t0\tskill/first.skl\t0\t0\t0\t\n0\t10\t0\t\t0\t0\t0\t\n0\t10\t0\tskill/third.skl\t0\t0\t0\t\n0\t10\t0\t\t0\t0\t0\t\n");
			DataFileBuilder playerTemplate;
			// The DATA chunk names the unarmed ability file, then the advancement table; the KILL
			// chunk is left empty.
			playerTemplate.form("PLAY").form("0002").chunk("DATA").str("ability/fist.abt").str("advancement/hero.adv").end().chunk("KILL").end().end().end();
			m_data.writeFile("property/hero.ppt", playerTemplate.toIff());
			m_data.writeFile("ability/fist.abt", AbilityTemplateFile().tree().toIff());
			m_data.writeFile("skill/first.skl", SkillFile::passive("First").tree().toIff());
			m_data.writeFile("skill/third.skl", SkillFile::passive("Third").tree().toIff());
			// RECP comes before the NAME entry that points at the player template, which fixes the
			// order in which the two properties are constructed.
			DataFileBuilder hero;
			hero.form("OBJT").form("0003").form("PROP");
			hero.form("RECP").chunk("DATA").i32(0).end().end();
			hero.form("NAME").chunk("DATA").str("property/hero.ppt").end().end();
			hero.end().end().end();
			m_data.writeFile("object/hero.obt", hero.toIff());
			SessionFixture::SetUp();
			// ms_seen is a namespace-level global, so entries left by an earlier test are dropped
			// before any object is created.
			ms_seen.clear();
			// Bound after the fixture's set-up but before any create, so reading object/hero.obt
			// can build the RECP form.
			PropertyTemplateList::assignBinding(makeTag("RECP"), "RecordingPropertyTemplate", nullptr, RecordingPropertyTemplate::create, false);
			// The fixture installed the player property.
			ProjectInitializeChain::install();
			CharacterCreationTable::install();
			// Runs only the newest entry, the table just installed, so entries the fixture already
			// ran are not run a second time.
			ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
		}

		void TearDown() override
		{
			// Fencing is a static setting and the test's loop leaves it on, so it is switched off
			// here to keep it from carrying into later tests.
			Property::setBaselineFencing(false);
			SessionFixture::TearDown();
		}

		// Keeps time under the test's control: a span of -30 must come back as this clock's
		// default seconds minus 30.
		InjectedClock m_clock;
	};

	std::string text(float const value)
	{
		// std::to_string prints six decimals, so floats are compared as strings; for example,
		// 0.25f gives "0.250000" on both sides.
		return std::to_string(value);
	}
}

using namespace SessionPlayerBaselinesTestNamespace;

TEST_F(PlayerBaselinesFixture, aCreatedPlayerAnswersWhatItsBaselinesCarried)
{
	makeModel();
	connect();
	// Each pass uses its own object id, 7 unfenced and 8 fenced, so the second create does not
	// land on the object from the first pass.
	for (bool const fencing : {false, true})
	{
		ms_seen.clear();
		uint32 const id = fencing ? 8 : 7;
		Property::setBaselineFencing(fencing);
		PlayerBaselines block;
		block.span = -30;
		// The baselines carry only the player block; the recording property reads none.
		serverCreates(id, "object/hero.obt", Vector(), BaselinesBuilder(fencing).property("PlayerProperty", block.bytes()).bytes());
		std::shared_ptr<Object> const hero = m_model->getObjectById(id);
		ASSERT_TRUE(hero);
		Object & object = *hero;
		PlayerProperty const * const player = PlayerProperty::find(object);
		ASSERT_NE(player, nullptr);

		std::string flags;
		// Flag ids are joined in the order the query returns them. The expected "10 30 30 " shows
		// that a repeated flag is kept, not merged.
		for (uint32 const flag : GetCharacterFlagsQuery::query(object, CharacterFlagList::cms_empty).getIds())
			flags += std::to_string(flag) + " ";
		// Each pair holds the actual answer first and the expected one second, so a mismatch can
		// be reported by its index in the array.
		std::pair<std::string, std::string> const answers[] = {
			{GetCharacterIdQuery::query(object, UniqueId()).getString(true), UniqueId::fromBytes(block.characterId).getString(true)},
			{GetNameQuery::query(object, ""), "Aria"},
			{std::to_string(GetNameColorOverrideQuery::ask(object, 1)), std::to_string(0xff102030u)},
			{GetGuildNameQuery::query(object, ""), "Wardens"},
			{std::to_string(player->getGuildRank()), "-1"},
			{std::to_string(GetLevelQuery::query(object, -1)), "4"},
			{text(GetLevelFractionQuery::ask(object, -1.0f)), text(0.25f)},
			{text(GetHealthRatioQuery::ask(object, -1.0f)), text(0.5f)},
			{text(GetManaRatioQuery::ask(object, -1.0f)), text(0.75f)},
			// Nothing answers the statistics here: every maximum is 0.
			{text(GetCurrentHealthQuery::ask(object, -1.0f)), text(0.0f)},
			{text(GetCurrentManaQuery::ask(object, -1.0f)), text(0.0f)},
			{text(GetMaximumHealthQuery::ask(object, -1.0f)), text(0.0f)},
			{text(GetMaximumManaQuery::ask(object, -1.0f)), text(0.0f)},
			{std::to_string(GetCashQuery::ask(object, -1)), "1234"},
			{std::to_string(GetHealthPotionsQuery::ask(object, -1)), "5"},
			{std::to_string(GetManaPotionsQuery::ask(object, -1)), "6"},
			{std::to_string(IsBusyQuery::ask(object, true)), "0"},
			{std::to_string(GetDeathsQuery::ask(object, -1)), "11"},
			{std::to_string(GetKillsQuery::ask(object, -1)), "12"},
			{std::to_string(GetCtfDeathsQuery::ask(object, -1)), "13"},
			{std::to_string(GetCtfGoalsQuery::ask(object, -1)), "14"},
			{std::to_string(GetCtfKillsQuery::ask(object, -1)), "15"},
			{std::to_string(GetDmDeathsQuery::ask(object, -1)), "16"},
			{std::to_string(GetDmKillsQuery::ask(object, -1)), "17"},
			{std::to_string(GetInventorySlotsQuery::query(object, -1)), "60"},
			{std::to_string(GetAuctionSlotsInUseQuery::ask(object, -1)), "2"},
			{std::to_string(GetAuctionSlotsTotalQuery::ask(object, -1)), "8"},
			{std::to_string(GetActionPointsQuery::ask(object, -1)), "3"},
			{std::to_string(GetActionPointLimitQuery::ask(object, -1)), "9"},
			{std::to_string(GetNextActionPointTimeQuery::query(object, Timestamp()).getSecondsSinceEpoch()), std::to_string(InjectedClock::cms_defaultSecondsSinceEpoch - 30)},
			{std::to_string(GetAvatarPageCustomizationQuery::ask(object, 2, 0)), "-20"},
			{std::to_string(GetAchievementPointsQuery::ask(object, -1)), "77"},
			{std::to_string(GetIgnoreDamageQuery::ask(object, false)), "1"},
			{text(player->getKillContinuity()), text(2.5f)},
			{flags, "10 30 30 "},
			{std::to_string(HasCharacterFlagQuery::ask(object, 30, false)), "1"},
			{std::to_string(HasAchievementQuery::ask(object, false, 500)), "1"},
			{std::to_string(player->getTitleId(0)) + " " + std::to_string(player->getTitleId(1)) + " " + std::to_string(player->getTitleId(2)), "9 3 7"},
			{std::to_string(player->getCharacterOption(200)), "-2"},
			{std::to_string(GetCurrentLevelAdvancementDataQuery::query(object, AdvancementTable::Level()).experienceToNextLevel), "10"},
			{std::to_string(GetExperienceQuery::ask(object, -1)), "0"},
			{std::to_string(GetNextExperienceQuery::ask(object, -1)), "1"},
			{text(GetExperienceRatioQuery::ask(object, {}).second), text(10.0f)},
			{std::to_string(GetExpectedLevelProgressQuery::ask(object, 10.0f, {}).first), "5"},
			{GetClassNameQuery::query(object, CrcString("none")).getStdString(), ""},
			{text(GetPrimaryAbilityRangeQuery::ask(object, -1.0f)), text(0.0f)},
			{std::to_string(IsDeadQuery::ask(object, true)), "0"},
		};
		// The index and the "fenced" marker identify which answer failed and in which pass.
		for (size_t i = 0; i < std::size(answers); ++i)
			EXPECT_EQ(answers[i].first, answers[i].second) << "answer " << i << (fencing ? " fenced" : "");

		// The skills of records 1 and 3 while the baselines were read, then the unarmed ability
		// as the object entered the world.
		EXPECT_EQ(ms_seen, (std::vector<std::string>{"AddSkillEvent skill/first.skl", "AddSkillEvent skill/third.skl", "AddAbilityEvent ability/fist.abt"}));

		// A later block leaves the options and avatar entries it does not list.
		PlayerBaselines later;
		// Lists avatar entry 1 and option 300 only. Entry 2 and option 200, set by the first
		// block, must survive the unpack.
		later.avatar = {{1, 11}};
		later.options = {{300, 3}};
		// Built with the same fencing as the current pass, so the reader sees the same framing as
		// the create did.
		std::string const laterBytes = BaselinesBuilder(fencing).property("PlayerProperty", later.bytes()).bytes();
		MessageReader reader("test", laterBytes.data(), laterBytes.size());
		// Fires the unpack straight on the object rather than through a server message.
		UnpackBaselinesEvent::fire(object, reader);
		EXPECT_EQ(GetAvatarPageCustomizationQuery::ask(object, 1, 0), 11);
		EXPECT_EQ(GetAvatarPageCustomizationQuery::ask(object, 2, 0), -20);
		EXPECT_EQ(player->getCharacterOption(200), -2);
		EXPECT_EQ(player->getCharacterOption(300), 3);
		// gtest streams the message only when the check fails, so front() is evaluated only when
		// the list of warnings is not empty.
		EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
	}
}
