#include "WorldViewSessionFixture.h"
#include "../game/DungeonTablesTestKit.h"

#include "testSupport/AbilityEffectFile.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/ItemTemplateFile.h"
#include "testSupport/PlayerBaselines.h"
#include "testSupport/SkillFile.h"

#include "shared/ability/Ability.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/ability/AbilityPropertyTemplate.h"
#include "shared/ability/GetUnarmedAbilityQuery.h"
#include "shared/ability/activation/WaitAbilityActivationStrategy.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"
#include "shared/inventory/InventoryProperty.h"
#include "shared/inventory/Item.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/TeamTable.h"
#include "shared/player/statistic/StatisticEvents.h"
#include "shared/window/StatusWindow.h"
#include "shared/player/skill/Skill.h"
#include "shared/player/skill/SkillEvents.h"
#include "shared/player/skill/SkillList.h"
#include "shared/usable/UsableConditionCategoryTable.h"
#include "shared/usable/UsablePropertyTemplate.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/UiImage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The heads-up display over a player who holds real abilities: the world view's display of a
// session on the loopback zone server. The primary ability is the player's unarmed one, the
// static one the configuration's, and the skill slots name skills whose ranks give abilities.
namespace HudWindowAbilityTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	char const * const cs_primary = "ability/swing.abt";
	char const * const cs_static = "ability/guard.abt";
	char const * const cs_bolt = "ability/bolt.abt";
	char const * const cs_frost = "ability/frost.abt";
	// The ability the lever is used with.
	char const * const cs_use = "ability/use.abt";
	// A weapon for the main hand, whose ability comes with it.
	char const * const cs_staff = "item/staff.itm";
	char const * const cs_staffAbility = "ability/staff.abt";
	uint32 const cs_leverId = 40;

	// What the test answers for the player: the unarmed ability, health to pay with, the skill
	// in each slot and the ability effects carried.
	struct CasterAnswers
	{
		std::shared_ptr<Ability> unarmed;
		std::map<int32, GetSkillSlotQuery::Answer> slots;
		std::vector<std::shared_ptr<AbilityEffect>> effects;
		int32 attributePoints = 0;
		int32 skillPoints = 0;

		std::shared_ptr<Ability> answerUnarmed() { return unarmed; }
		int32 answerAttributePoints() { return attributePoints; }
		int32 answerSkillPoints() { return skillPoints; }
		float answerHealth() { return 100.0f; }
		GetSkillSlotQuery::Answer answerSlot(int32 const slot)
		{
			auto const found = slots.find(slot);
			return found != slots.end() ? found->second : GetSkillSlotQuery::Answer();
		}
		bool answerEffects(std::vector<std::shared_ptr<AbilityEffect>> & list)
		{
			list.insert(list.end(), effects.begin(), effects.end());
			return true;
		}
	};

	class HudWindowAbilityTest : public WorldViewSessionFixture
	{
	protected:
		void SetUp() override
		{
			// Every ability charges to level 1 in a second and recharges for 3 s.
			AbilityTemplateFile level;
			level.strategy = AbilityTemplateFile::wait(0.5f);
			m_data.writeFile("ability/level1.abt", level.tree().toIff());
			DataFileBuilder caster;
			caster.form("OBJT").form("0003").form("PROP");
			caster.form("MOTN").chunk("DATA").i32(0, "value").end().end();
			caster.form("ABTP").chunk("0001");
			for (char const * const name : {cs_primary, cs_static, cs_bolt, cs_frost})
			{
				AbilityTemplateFile file;
				file.strategy = AbilityTemplateFile::wait(0.5f);
				file.chargeLevels = {{"ability/level1.abt", 1.0f, "", "", ""}};
				file.timers = {{"<unique>", 3.0f}};
				m_data.writeFile(name, file.tree().toIff());
				caster.str(name, "ability");
			}
			AbilityTemplateFile use;
			use.strategy = AbilityTemplateFile::wait(0.5f);
			m_data.writeFile(cs_use, use.tree().toIff());
			caster.str(cs_use, "ability");
			caster.end().end();
			caster.form("NAME").chunk("DATA").str("property/inventory/caster.inv").end().end();
			caster.end().end().end();
			m_data.writeFile("property/inventory/caster.inv", DataFileBuilder().form("INVN").chunk("0002").end().end().toIff());
			m_data.writeFile(cs_staffAbility, use.tree().toIff());
			ItemTemplateFile staff;
			staff.slots = {"mainhand"};
			staff.ability = cs_staffAbility;
			m_data.writeFile(cs_staff, staff.tree().toIff());
			// A lever used with that ability in two ways, "use" and "open".
			DataFileBuilder lever;
			lever.form("OBJT").form("0003").form("PROP").form("USAP").form("0008");
			lever.chunk("DATA").str("Lever").str(cs_use).f32(10.0f).f32(60.0f).f32(2.0f).i8(1).end();
			for (char const * const category : {"use", "open"})
				lever.form("UCDA").chunk("DATA").str(category).end().end();
			lever.end().end().end().end().end();
			m_data.writeFile("object/lever.obt", lever.toIff());
			DataFileBuilder categories;
			categories.form("UCCT").form("0000");
			categories.chunk("DATA").str("use").f32(1.5f).str("Using").end().chunk("DATA").str("open").f32(2.5f).str("Opening").end();
			categories.end().end();
			m_data.writeFile(UsableConditionCategoryTable::cms_fileName, categories.toIff());
			m_data.writeFile("object/hud_caster.obt", caster.toIff());
			for (auto const & skill : {std::pair{"skill/bolt.skl", cs_bolt}, std::pair{"skill/frost.skl", cs_frost}})
			{
				SkillFile file;
				file.name = skill.first;
				file.ranks = {{"", skill.second, "", 0}};
				m_data.writeFile(skill.first, file.tree().toIff());
			}
			m_data.writeFile("skill/passive.skl", SkillFile::passive("Calm").tree().toIff());
			WorldViewSessionFixture::SetUp();
			m_player = fireCreate(WorldViewSessionFixtureNamespace::cs_playerId, "object/hud_caster.obt");
			ASSERT_TRUE(m_player);
			m_caster.unarmed = ability(cs_primary);
			GetUnarmedAbilityQuery::get().subscribe(*m_player, &m_caster, &CasterAnswers::answerUnarmed);
			GetCurrentHealthQuery::get().subscribe(*m_player, &m_caster, &CasterAnswers::answerHealth);
			GetSkillSlotQuery::get().subscribe(*m_player, &m_caster, &CasterAnswers::answerSlot);
			GetAbilityEffectsQuery::get().subscribe(*m_player, &m_caster, &CasterAnswers::answerEffects);
			GetNumberOfAttributePointsQuery::get().subscribe(*m_player, &m_caster, &CasterAnswers::answerAttributePoints);
			GetNumberOfSkillPointsQuery::get().subscribe(*m_player, &m_caster, &CasterAnswers::answerSkillPoints);
			m_window = new ClientGameServerWindow(nullptr, m_model);
			m_hud = &m_window->getHudWindow();
			drain();
		}

		void beforeModel() override
		{
			startRecordingGraphics(m_renderer);
			// The static button's ability.
			m_data.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging({}, {{"hudAbilityName", cs_static}}));
			runChainEntry("SharedGameConfig");
			// The real usable template in place of the session kit's, with its categories.
			PropertyTemplateList::removeBinding(UsablePropertyTemplate::cms_tag);
			UsablePropertyTemplate::install();
			UsableConditionCategoryTable::install();
			runChainEntry("UsableConditionCategoryTable");
			AbilityActivationStrategyTemplateFactory::install();
			WaitAbilityActivationStrategyTemplate::install();
			WaitAbilityActivationStrategy::install();
			AbilityPropertyTemplate::install();
			// The effects' icons.
			ImageAtlasList::install();
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			if (m_player)
			{
				GetUnarmedAbilityQuery::get().unsubscribe(*m_player, &m_caster, &CasterAnswers::answerUnarmed);
				GetCurrentHealthQuery::get().unsubscribe(*m_player, &m_caster, &CasterAnswers::answerHealth);
				GetSkillSlotQuery::get().unsubscribe(*m_player, &m_caster, &CasterAnswers::answerSlot);
				GetAbilityEffectsQuery::get().unsubscribe(*m_player, &m_caster, &CasterAnswers::answerEffects);
				GetNumberOfAttributePointsQuery::get().unsubscribe(*m_player, &m_caster, &CasterAnswers::answerAttributePoints);
				GetNumberOfSkillPointsQuery::get().unsubscribe(*m_player, &m_caster, &CasterAnswers::answerSkillPoints);
			}
			for (auto & member : m_members)
				GetAbilityEffectsQuery::get().unsubscribe(*member.first, member.second.get(), &CasterAnswers::answerEffects);
			m_members.clear();
			// The abilities die with their property.
			m_caster = CasterAnswers();
			m_player.reset();
			stopRecordingGraphics();
			WorldViewSessionFixture::TearDown();
			SessionGraphics::setFactory(nullptr);
			m_renderer.reset();
		}

		static void runChainEntry(std::string const & name)
		{
			std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
			auto const found = std::find(names.begin(), names.end(), name);
			ASSERT_NE(found, names.end()) << name;
			ProjectInitializeChain::runEntry(static_cast<int>(found - names.begin()));
		}

		AbilityProperty & property() { return static_cast<AbilityProperty &>(*m_player->getProperty(AbilityProperty::getPropertyClassId())); }
		std::shared_ptr<Ability> ability(char const * const name) { return property().getAbility(CrcString(name)); }

		void putSkill(int32 const slot, char const * const skillName)
		{
			m_caster.slots[slot] = GetSkillSlotQuery::Answer(SkillList::fetch(CrcString(skillName)), 0);
		}

		static void draw()
		{
			WindowManager::draw(Graphics::getRenderInterface());
		}

		void command(std::string const & label)
		{
			m_hud->processUiEvent(CrcString(label.c_str()), 1.0f);
		}

		void resetInput()
		{
			WindowEvent reset;
			reset.kind = WindowEvent::K_resetInput;
			m_hud->handleEvent(reset);
		}

		void update(float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			m_hud->handleEvent(event);
		}

		// The names of the ability messages the server received since the last call.
		std::vector<std::string> abilityMessages()
		{
			std::vector<std::string> names;
			for (WireFrame const & frame : received())
			{
				std::string name = "?";
				for (char const * const candidate : {"ChargeAbility", "CancelChargeAbility", "CastAbility"})
					if (frame.type == wireTypeId(candidate))
						name = candidate;
				WireParser fields(frame.payload);
				fields.u32();
				if (name != "CastAbility")
					name += " " + std::to_string(fields.u32());
				names.push_back(name);
			}
			return names;
		}

		static std::string idOf(char const * const name)
		{
			return std::to_string(wireTypeId(name));
		}

		// An effect of a template made in memory: shown on the display or not, with its icon.
		std::shared_ptr<AbilityEffectTemplate const> makeEffect(char const * const name, bool const visible, std::string const & icon)
		{
			AbilityEffectFile file;
			file.visible = visible;
			file.icon = icon;
			return std::make_shared<AbilityEffectTemplate const>(CrcString(name), *file.open(name));
		}

		// Another player of the world, with effects the test answers.
		CasterAnswers & makeMember(uint32 const id)
		{
			std::shared_ptr<Object> const member = fireCreate(id, "object/avatar.obt", SessionTestKitNamespace::playerBaselinesFor(m_playerTemplateTags.at("object/avatar.obt")));
			EXPECT_TRUE(member);
			auto & entry = m_members.emplace_back(member, std::make_unique<CasterAnswers>());
			GetAbilityEffectsQuery::get().subscribe(*member, entry.second.get(), &CasterAnswers::answerEffects);
			return *entry.second;
		}

		std::shared_ptr<UiImage const> image(std::string const & label)
		{
			return m_hud->getImage(CrcString(label.c_str()));
		}

		std::unique_ptr<RecordingRenderer> m_renderer;
		CasterAnswers m_caster;
		std::vector<std::pair<std::shared_ptr<Object>, std::unique_ptr<CasterAnswers>>> m_members;
		HudWindow * m_hud = nullptr;
	};
}

using namespace HudWindowAbilityTestNamespace;

TEST_F(HudWindowAbilityTest, theButtonsHoldThePrimaryStaticAndSkillAbilities)
{
	putSkill(0, "skill/bolt.skl");
	draw();
	EXPECT_EQ(m_hud->getPrimaryAbilityButton().name, CrcString(cs_primary));
	EXPECT_EQ(m_hud->getStaticAbilityButton().name, CrcString(cs_static));
	ASSERT_FALSE(m_hud->getSkillButtons().empty());
	EXPECT_EQ(m_hud->getSkillButtons()[0].name, CrcString(cs_bolt));
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|showSkillRechargeRatio_0")));
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|skillReady_0")));
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|showSkillRechargeRatio_1")));
}

TEST_F(HudWindowAbilityTest, thePrimaryButtonFollowsTheWeaponInTheMainHand)
{
	InventoryProperty::Handle inventory(*m_player);
	ASSERT_TRUE(inventory.isValid());
	std::shared_ptr<Item> const staff = inventory.addItem(CrcString(cs_staff), UniqueId::create());
	draw();
	EXPECT_EQ(m_hud->getPrimaryAbilityButton().name, CrcString(cs_primary));
	inventory.equip(staff);
	draw();
	EXPECT_EQ(m_hud->getPrimaryAbilityButton().name, CrcString(cs_staffAbility));
	inventory.unequip(staff);
	draw();
	EXPECT_EQ(m_hud->getPrimaryAbilityButton().name, CrcString(cs_primary));
}

// The cast of the ability that the primary button and skill 0 both hold lights both, and only
// them; the server's confirmation puts both out.
TEST_F(HudWindowAbilityTest, twoButtonsOfOneAbilityHighlightTogether)
{
	m_caster.unarmed = ability(cs_bolt);
	putSkill(0, "skill/bolt.skl");
	putSkill(1, "skill/frost.skl");
	draw();
	ASSERT_EQ(m_hud->getPrimaryAbilityButton().name, CrcString(cs_bolt));
	command("play|SkillPress_0");
	command("play|SkillRelease_0");
	EXPECT_EQ(abilityMessages(), (std::vector<std::string>{"ChargeAbility " + idOf(cs_bolt), "CastAbility"}));
	EXPECT_TRUE(m_hud->getPrimaryAbilityButton().highlighted);
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|skillHighlight_0")));
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|skillHighlight_1")));
	EXPECT_FALSE(m_hud->getStaticAbilityButton().highlighted);
	// Another draw keeps the light: the buttons did not change ability.
	draw();
	EXPECT_TRUE(m_hud->getPrimaryAbilityButton().highlighted);
	SetAbilityCastHighlightEvent::fire(*m_session, Crc::calculate(cs_bolt), false);
	EXPECT_FALSE(m_hud->getPrimaryAbilityButton().highlighted);
	EXPECT_FALSE(m_hud->getBoolean(CrcString("play|skillHighlight_0")));
}

TEST_F(HudWindowAbilityTest, theSkillBookShowsOnlyForAnAbilityInASlotPastTheFourth)
{
	ASSERT_GT(m_hud->getSkillButtons().size(), 5u);
	CrcString const book("play|showSkillBook");
	struct Case
	{
		std::map<int32, char const *> slots;
		bool shown;
	};
	Case const cases[] = {
		{{}, false},
		{{{0, "skill/bolt.skl"}, {1, "skill/frost.skl"}, {2, "skill/bolt.skl"}, {3, "skill/frost.skl"}}, false},
		{{{4, "skill/bolt.skl"}}, true},
		{{{5, "skill/frost.skl"}}, true},
		// A skill of no ability fills no button.
		{{{4, "skill/passive.skl"}}, false},
	};
	for (Case const & c : cases)
	{
		m_caster.slots.clear();
		for (auto const & slot : c.slots)
			putSkill(slot.first, slot.second);
		draw();
		EXPECT_EQ(m_hud->getBoolean(book), c.shown) << "first slot " << (c.slots.empty() ? -1 : c.slots.begin()->first);
	}
}

// The player charges one ability at a time: the button pressed last charges. A reset goes over
// the primary, the static and the skill buttons in that order, so at the cancel of the charge
// the buttons before it are let go and those after it still held.
TEST_F(HudWindowAbilityTest, aResetInputCancelsThePrimaryThenTheStaticThenTheSkillsInOrder)
{
	putSkill(0, "skill/bolt.skl");
	putSkill(1, "skill/frost.skl");
	draw();
	struct Held
	{
		HudWindow * hud;
		std::vector<std::string> atCancel;
		void on(CrcString const & name)
		{
			std::string held = name.getStdString() + ":";
			held += hud->getPrimaryAbilityButton().pressed ? " primary" : "";
			held += hud->getStaticAbilityButton().pressed ? " static" : "";
			for (size_t index = 0; index < 2; ++index)
				held += hud->getSkillButtons()[index].pressed ? " skill" + std::to_string(index) : "";
			atCancel.push_back(held);
		}
	} held{m_hud, {}};
	CancelChargeAbilityEvent::get().subscribe(*m_player, &held, &Held::on);
	struct Case
	{
		std::vector<char const *> presses;
		char const * charging;
		std::string atCancel;
	};
	Case const cases[] = {
		{{"play|PressAbilityStatic", "play|SkillPress_0", "play|PressAbilityPrimary"}, cs_primary, ": static skill0"},
		{{"play|PressAbilityPrimary", "play|SkillPress_0", "play|PressAbilityStatic"}, cs_static, ": skill0"},
		{{"play|PressAbilityPrimary", "play|PressAbilityStatic", "play|SkillPress_1", "play|SkillPress_0"}, cs_bolt, ": skill1"},
	};
	for (Case const & c : cases)
	{
		for (char const * const press : c.presses)
			command(press);
		ASSERT_TRUE(ability(c.charging)->isCharging()) << c.charging;
		drain();
		held.atCancel.clear();
		resetInput();
		EXPECT_EQ(held.atCancel, std::vector<std::string>{c.charging + c.atCancel});
		EXPECT_EQ(abilityMessages(), std::vector<std::string>{"CancelChargeAbility " + idOf(c.charging)});
		EXPECT_FALSE(ability(c.charging)->isCharging());
		EXPECT_FALSE(m_hud->getBoolean(CrcString("play|abilityPrimaryPressed")));
		EXPECT_FALSE(m_hud->getBoolean(CrcString("play|abilityStaticPressed")));
		for (HudWindowNamespace::AbilityButton const & button : m_hud->getSkillButtons())
			EXPECT_FALSE(button.pressed);
	}
	CancelChargeAbilityEvent::get().unsubscribe(*m_player, &held, &Held::on);
}

// The static button keeps the ability it got at creation, but each draw refreshes its progress
// and readiness with the other buttons'.
TEST_F(HudWindowAbilityTest, theStaticButtonKeepsItsAbilityButIsRefreshedAtEveryDraw)
{
	CrcString const recharge("play|abilityStaticRechargeRatio");
	CrcString const charge("play|abilityStaticChargeRatio");
	draw();
	ASSERT_EQ(m_hud->getStaticAbilityButton().name, CrcString(cs_static));
	EXPECT_TRUE(m_hud->getStaticAbilityButton().ready);
	command("play|PressAbilityStatic");
	property().alter(0.5f);
	draw();
	EXPECT_NEAR(m_hud->getFloat(charge), 0.5f, 1e-5f);
	command("play|ReleaseAbilityStatic");
	EXPECT_EQ(abilityMessages(), (std::vector<std::string>{"ChargeAbility " + idOf(cs_static), "CastAbility"}));
	property().alter(1.0f);
	ASSERT_FALSE(ability(cs_static)->isReady());
	draw();
	EXPECT_FALSE(m_hud->getStaticAbilityButton().ready);
	EXPECT_EQ(m_hud->getFloat(charge), 0.0f);
	float const early = m_hud->getFloat(recharge);
	EXPECT_GT(early, 0.0f);
	property().alter(1.0f);
	draw();
	EXPECT_GT(m_hud->getFloat(recharge), early);
	// Recharged: ready again, and still the same ability.
	property().alter(2.0f);
	draw();
	EXPECT_TRUE(m_hud->getStaticAbilityButton().ready);
	EXPECT_EQ(m_hud->getFloat(recharge), 0.0f);
	EXPECT_EQ(m_hud->getStaticAbilityButton().name, CrcString(cs_static));
}

// The player's effects that show a HUD icon, each image once, in the order the effects come;
// the party's likewise per member; every index outside a list answers no image.
TEST_F(HudWindowAbilityTest, theAbilityEffectIconsAreTheShownEffectsDistinctAndNothingOutsideTheLists)
{
	std::shared_ptr<AbilityEffectTemplate const> const haste = makeEffect("abilityeffect/haste.aet", true, "icon/haste.icn");
	std::shared_ptr<AbilityEffectTemplate const> const slow = makeEffect("abilityeffect/slow.aet", true, "icon/slow.icn");
	std::shared_ptr<AbilityEffectTemplate const> const hidden = makeEffect("abilityeffect/hidden.aet", false, "icon/hidden.icn");
	std::shared_ptr<AbilityEffectTemplate const> const blank = makeEffect("abilityeffect/blank.aet", true, "");
	m_caster.effects = {hidden->createAbilityEffect(0), slow->createAbilityEffect(0), blank->createAbilityEffect(0), haste->createAbilityEffect(0), slow->createAbilityEffect(0)};
	loadDungeonTables(m_data, {DungeonTableFiles::row("crypt", 2)});
	m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("crypt")));
	CasterAnswers & first = makeMember(30);
	CasterAnswers & second = makeMember(31);
	first.effects = {haste->createAbilityEffect(0)};
	second.effects = {blank->createAbilityEffect(0)};
	EXPECT_FALSE(image("play|abilityEffect_0"));
	update(0.1f);

	std::shared_ptr<UiImage const> const slowIcon = image("play|abilityEffect_0");
	std::shared_ptr<UiImage const> const hasteIcon = image("play|abilityEffect_1");
	ASSERT_TRUE(slowIcon);
	ASSERT_TRUE(hasteIcon);
	EXPECT_NE(slowIcon, hasteIcon);
	EXPECT_EQ(slowIcon, m_hud->getAbilityEffectIcon(slow));
	EXPECT_FALSE(m_hud->getAbilityEffectIcon(hidden));
	EXPECT_FALSE(m_hud->getAbilityEffectIcon(blank));
	// The party's icons come from the same cache: member 0 shows the player's haste image.
	EXPECT_EQ(image("party|abilityEffect_0_0"), hasteIcon);
	for (char const * const label : {"play|abilityEffect_2", "play|abilityEffect_-1", "party|abilityEffect_0_1", "party|abilityEffect_0_-1", "party|abilityEffect_1_0", "party|abilityEffect_-1_0", "party|abilityEffect_4_0", "party|abilityEffect_7_0"})
		EXPECT_FALSE(image(label)) << label;

	// The effects end: the lists empty at the next update.
	m_caster.effects.clear();
	first.effects.clear();
	update(0.1f);
	EXPECT_FALSE(image("play|abilityEffect_0"));
	EXPECT_FALSE(image("party|abilityEffect_0_0"));
	// A new effect of a template seen before shows the image it had.
	m_caster.effects = {haste->createAbilityEffect(0)};
	update(0.1f);
	EXPECT_EQ(image("play|abilityEffect_0"), hasteIcon);
}

// The kill objective, the standings' result text and the points to spend come from the session.
TEST_F(HudWindowAbilityTest, theKillObjectiveShowsInDungeonsOfTypeTwoAndTheResultIsTheLeadingTeam)
{
	CrcString const show("play|showKillObjectiveCount");
	CrcString const count("play|killObjectiveCount");
	CrcString const result("play|standingResult");
	ZoneStatusEvent::fire(*m_session, 25, {{CrcString("blue"), 3}, {CrcString("red"), 7}}, std::vector<PlayerStatus>(2));
	EXPECT_EQ(m_hud->getInteger(count), 25);
	EXPECT_FALSE(m_hud->getBoolean(show)) << "outside a dungeon";
	EXPECT_EQ(m_hud->getString(result), "Team " + TeamTable::find(CrcString("red")).colorCode + "red{#}");
	struct Case
	{
		int32 type;
		int32 objective;
		bool shown;
	};
	Case const cases[] = {{2, 25, true}, {2, 0, false}, {3, 25, false}, {1, 25, false}};
	for (Case const & c : cases)
	{
		loadDungeonTables(m_data, {DungeonTableFiles::row("crypt", c.type)});
		m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("crypt")));
		ZoneStatusEvent::fire(*m_session, static_cast<uint32>(c.objective), {}, {});
		EXPECT_EQ(m_hud->getBoolean(show), c.shown) << "type " << c.type << ", objective " << c.objective;
		EXPECT_EQ(m_hud->getInteger(count), c.objective);
	}
}

// While the player's use ability runs on the lever the player uses, the display shows that it
// runs, how far, and the description of the way the lever is used; before and after, nothing.
TEST_F(HudWindowAbilityTest, theUseLabelsFollowTheUseAbilityWhileItActivatesOnTheObjectInUse)
{
	CrcString const activating("play|useAbilityIsActivating");
	CrcString const ratio("play|useAbilityActivationRatio");
	CrcString const description("play|useActionDescription");
	ASSERT_TRUE(fireCreate(cs_leverId, "object/lever.obt"));
	SetUsableDataEvent::get().fire(*m_session, 1, WorldViewSessionFixtureNamespace::cs_playerId, cs_leverId);
	auto expectIdle = [&](char const * const when) {
		EXPECT_FALSE(m_hud->getBoolean(activating)) << when;
		EXPECT_EQ(m_hud->getFloat(ratio), 0.0f) << when;
		EXPECT_EQ(m_hud->getString(description), "") << when;
	};
	expectIdle("before the use");

	SetupAbilityActivationEvent::fire(*m_player, CrcString(cs_use), m_player->getTransform_o2w(), nullptr);
	ActivateAbilityEvent::fire(*m_player, CrcString(cs_use));
	property().alter(0.25f);
	ASSERT_TRUE(ability(cs_use)->isActivating());
	EXPECT_TRUE(m_hud->getBoolean(activating));
	EXPECT_GT(m_hud->getFloat(ratio), 0.0f);
	EXPECT_EQ(m_hud->getFloat(ratio), ability(cs_use)->getActivationRatio());
	EXPECT_EQ(m_hud->getString(description), "Opening");
	SetUsableDataEvent::get().fire(*m_session, 0, WorldViewSessionFixtureNamespace::cs_playerId, cs_leverId);
	EXPECT_EQ(m_hud->getString(description), "Using");
	// A use index outside the lever's ways has no description.
	SetUsableDataEvent::get().fire(*m_session, 5, WorldViewSessionFixtureNamespace::cs_playerId, cs_leverId);
	EXPECT_EQ(m_hud->getString(description), "");
	// Another player's use changes nothing here.
	SetUsableDataEvent::get().fire(*m_session, 1, 77u, 0u);
	EXPECT_TRUE(m_hud->getBoolean(activating));

	// The use ends: nothing shows.
	property().alter(2.0f);
	ASSERT_FALSE(ability(cs_use)->isActivating());
	expectIdle("after the use");
}

// Points to spend open the status screen on the player: on its inventory while attribute
// points are left, else on its skills; without points the command does nothing.
TEST_F(HudWindowAbilityTest, spendingAPointOpensTheInventoryForAttributePointsFirst)
{
	update(0.1f);
	command("play|SpendPoint");
	EXPECT_FALSE(m_window->isTransitioning());
	m_caster.attributePoints = 1;
	m_caster.skillPoints = 2;
	command("play|SpendPoint");
	EXPECT_FALSE(m_window->isTransitioning()) << "the frame's copies are not refreshed yet";
	update(0.1f);
	EXPECT_TRUE(m_hud->getBoolean(CrcString("play|showUpgrade")));
	command("play|SpendPoint");
	ASSERT_TRUE(m_window->isTransitioning());
	StatusWindow const * const status = dynamic_cast<StatusWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(status);
	EXPECT_EQ(status->getPageName(), "inventory");
}

TEST_F(HudWindowAbilityTest, spendingAPointOpensTheSkillsWithSkillPointsAlone)
{
	m_caster.skillPoints = 1;
	update(0.1f);
	command("play|SpendPoint");
	StatusWindow const * const status = dynamic_cast<StatusWindow const *>(WindowManager::getTopWindow());
	ASSERT_TRUE(status);
	EXPECT_EQ(status->getPageName(), "skills");
}
