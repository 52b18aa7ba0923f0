#include "InitializedSessionFixture.h"

#include "DungeonTablesTestKit.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/ClientAbilityEffectInterface.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/audio/SoundTemplateList.h"
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionEdgePropertyTemplate.h"
#include "shared/collision/CollisionTemplate.h"
#include "shared/dungeon/DungeonTemplate.h"
#include "shared/dungeon/DungeonTemplateList.h"
#include "shared/game/DynamicDataNamespace.h"
#include "shared/ui/table/CaptionedIconTable.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"

#include "shared/appearance/Appearance.h"
#include "shared/dungeon/DungeonAccessData.h"
#include "shared/core/GameInstanceInfo.h"
#include "shared/message/BufferedMessageWriter.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/graphics/Fog.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/world/World.h"

#include "clientTestSupport/LinearFog.h"
#include "clientTestSupport/SharedGameConfigKit.h"
#include "clientTestSupport/UiPageTestKit.h"

#include "testSupport/CollisionFiles.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/DungeonTemplateFiles.h"

#include <cmath>

using namespace SessionTestKitNamespace;

namespace SessionZoneSetupTestNamespace
{
	char const * const cs_crypt = "dungeon/crypt.dng";
	char const * const cs_town = "dungeon/town.dng";

	char const * const cs_emptyAppearance = "appearance/empty_composite.apt";

	// The crypt: two pieces (the first with a spawner-only child and a plain child), an
	// environment object, both attached objects, a shadow shader, one collision loop of three
	// points, the spawn location "north" facing 0.75 and its own player light.
	std::string cryptFile(Fog const & fog)
	{
		DungeonTemplateFiles::DungeonFile file;
		file.mapColor = 0xff1234abu;
		file.clearColor = 0xff010203u;
		file.shadowBlobShader = "shader/blob.sht";
		file.cameraAttached = "object/plain.obt";
		file.playerAttached = "object/plain.obt";
		file.spawnLocations = {{"north", 0.0f, 0.0f, 4.0f, 0.0f, 0.75f * 57.295776f}};
		file.pieces = {{"object/parent.obt", 1.0f, 2.0f, 0}, {"object/plain.obt", 3.0f, 4.0f, 1}};
		file.environment = std::vector<DungeonTemplateFiles::Environment>{{cs_emptyAppearance, {5.0f, 0.0f, 6.0f}}};
		file.light[0] = 0.5f;
		file.light[1] = 12.0f;
		file.light[2] = 9.0f;
		DataFileBuilderWriter fogWriter;
		fog.write(fogWriter);
		file.fog = fogWriter.getTree();
		file.collision = CollisionFiles::build({{CollisionFiles::makePolygon({Vector2d(0.0f, 0.0f), Vector2d(10.0f, 0.0f), Vector2d(10.0f, 10.0f)})}});
		return DungeonTemplateFiles::makeDungeon(file).toIff();
	}

	// A plain object with two children: a spawner (which the session drops) and a plain one.
	std::string parentFile()
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP").end();
		for (char const * const child : {"object/spawner.obt", "object/plain.obt"})
			tree.form("CHLD").form("0000").chunk("CLNT").i8(1).end().chunk("OBJT").str(child).end().end().end();
		tree.end().end();
		return tree.toIff();
	}

	// The zone's services, recording what the setup asked of them.
	struct ZoneLog : ZoneServices::Implementation
	{
		ZoneLog()
		{
			ZoneServices::install(this);
		}

		~ZoneLog() override
		{
			ZoneServices::install(nullptr);
		}

		void configurePlayerNames(PackedArgb const color, std::shared_ptr<LocalEventContext> const & context, float const a, float const b) override
		{
			nameColors.push_back(color);
			nameContexts.push_back(context);
			nameValues = {a, b};
		}
		std::shared_ptr<Object> createShadowBlob(CrcString const &) override { return shadowBlob = std::make_shared<Object>(); }
		std::shared_ptr<void const> fetchAbilityEffect(CrcString const & name) override
		{
			abilityEffects.push_back(name);
			return std::make_shared<int>(0);
		}
		std::shared_ptr<void> createTutorialManager(std::shared_ptr<LocalEventContext> const &) override { return std::make_shared<int>(++tutorials); }

		std::vector<PackedArgb> nameColors;
		std::vector<std::shared_ptr<LocalEventContext>> nameContexts;
		std::vector<float> nameValues;
		std::shared_ptr<Object> shadowBlob;
		std::vector<CrcString> abilityEffects;
		int tutorials = 0;
	};

	// A sound template file with its flags, its two ranges and one sample.
	std::string soundFile(bool const is3d, bool const looping, bool const streaming, float const minimumRange, float const maximumRange)
	{
		DataFileBuilder tree;
		tree.form("SNDT").form("0002").chunk("TYPE").i8(is3d ? 1 : 0).i8(looping ? 1 : 0).i8(streaming ? 1 : 0).f32(minimumRange).f32(maximumRange).end();
		tree.chunk("SAMP").str("sample/zone.ogg").f32(1.0f).end().end().end();
		return tree.toIff();
	}

	class ZoneSetupFixture : public InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			InitializedSessionFixture::SetUp();
			DungeonTableFiles::Row crypt = DungeonTableFiles::row(cs_crypt, 2);
			crypt.hudPage = "ui/crypt_hud.uip";
			crypt.ambientSound = "sound/drip.snd";
			crypt.continuousKillsAchievedEffect = "abilityeffect/streak.aet";
			DungeonTableFiles::Row town = DungeonTableFiles::row(cs_town, 0);
			town.musicSound = "sound/town_theme.snd";
			loadDungeonTables(m_data, {crypt, town});
			// The zone's sounds come from the engine's list, as the client's set-up installs it.
			SampleList::install();
			SoundTemplateList::install();
			SoundTemplate::install();
			m_data.writeFile("sample/zone.ogg", "OggS");
			m_data.writeFile("sound/drip.snd", soundFile(true, true, false, 3.0f, 40.0f));
			m_data.writeFile("sound/town_theme.snd", soundFile(false, true, true, 0.0f, 0.0f));
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "crypt");
			UiPageTestKit::closePage(page);
			m_data.writeFile("ui/crypt_hud.uip", page.toIff());
			m_data.writeFile(cs_emptyAppearance, DungeonTemplateFiles::makeEmptyComposite());
			m_data.writeFile("object/parent.obt", parentFile());
			m_data.writeFile(cs_crypt, cryptFile(Fog()));
			m_data.writeFile(cs_town, cryptFile(Fog()));
		}

		void TearDown() override
		{
			InitializedSessionFixture::TearDown();
		}

		// The town as a room around the origin with a corner at the middle of each side, and
		// "object/gate.obt": a gate 10 long closed by "gate_open", which spans the room from
		// (-5, 0) to (5, 0) where it stands at the origin.
		void writeGatedTown(std::vector<DungeonTemplateFiles::Piece> const & pieces)
		{
			DungeonTemplateFiles::DungeonFile file;
			file.spawnLocations = {{"north", 0.0f, 0.0f, 4.0f, 0.0f, 0.0f}};
			file.collision = CollisionFiles::build({{CollisionFiles::makePolygon({Vector2d(-5.0f, -5.0f), Vector2d(-5.0f, 0.0f), Vector2d(-5.0f, 5.0f), Vector2d(0.0f, 5.0f),
				Vector2d(5.0f, 5.0f), Vector2d(5.0f, 0.0f), Vector2d(5.0f, -5.0f), Vector2d(0.0f, -5.0f)})}});
			file.pieces = pieces;
			m_data.writeFile(cs_town, DungeonTemplateFiles::makeDungeon(file).toIff());
			DataFileBuilder gate;
			gate.form("OBJT").form("0003").form("PROP").form("CLSN").chunk("0000").f32(10.0f).f32(0.5f).str("gate_open").end().end().end().end().end();
			m_data.writeFile("object/gate.obt", gate.toIff());
			// As the shared set-up binds it; the exit chain unbinds it.
			CollisionEdgePropertyTemplate::install();
		}

		void setup(char const * const dungeon, uint32 const playerId, UniqueId const & instance, std::vector<uint32> const & flags = {})
		{
			ZoneSetupEvent::fire(*m_session, CrcString(dungeon), playerId, instance, false, Crc::calculate("north"), flags, CrcString(), false);
		}

		ZoneLog m_zone;
	};
}

using namespace SessionZoneSetupTestNamespace;

// ======================================================================

TEST_F(ZoneSetupFixture, aZoneSetupFromTheServerEmptiesTheWorldAndBuildsTheDungeon)
{
	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	connect();
	model.setPlayerId(5);
	std::weak_ptr<Object> const oldPlayer = fireCreate(5, "object/avatar.obt");
	std::weak_ptr<Object> const oldCreature = fireCreate(6, "object/creature.obt");
	ASSERT_FALSE(oldPlayer.expired());
	struct Players
	{
		void onChanged(std::shared_ptr<Object> const &) { ++count; }
		int count = 0;
	} players;
	PlayerChangedEvent::get().subscribe(*m_session, &players, &Players::onChanged);

	UniqueId const instance = UniqueId::create();
	BufferedMessageWriter writer;
	ZoneSetupMessage(Crc::calculate(cs_crypt), 9, instance, true, Crc::calculate("north"), {8, 2}, 0, true).pack(writer);
	serverSends("ZoneSetup", std::string(reinterpret_cast<char const *>(writer.getData()), writer.getSize()), [&] { return model.hasZoneSetup(); });

	EXPECT_TRUE(m_errors.hasInformationContaining("onZoneSetup: dungeon/crypt.dng (9)"));
	EXPECT_FALSE(model.getPlayer());
	EXPECT_EQ(players.count, 0);
	EXPECT_TRUE(model.getObjectsById().empty());
	// The session's managers may still hold the player until the next one arrives; it has left the world.
	EXPECT_TRUE(oldPlayer.expired() || !oldPlayer.lock()->isInWorld());
	EXPECT_TRUE(oldCreature.expired());
	EXPECT_TRUE(model.isHost());
	EXPECT_TRUE(model.isZoneCompleted());
	EXPECT_EQ(model.getZoneFlags(), (std::vector<uint32>{2, 8}));
	EXPECT_TRUE(HasZoneFlagQuery::ask(*m_session, 2, false));

	// The template and its record.
	ASSERT_TRUE(model.getDungeonTemplate());
	DungeonTemplate const & dungeon = *model.getDungeonTemplate();
	EXPECT_EQ(model.getDungeonTemplate(), DungeonTemplateList::fetch(CrcString(cs_crypt)));
	EXPECT_EQ(model.getDungeonTemplateFileName(), CrcString(cs_crypt));
	ASSERT_TRUE(model.getDungeon());
	EXPECT_TRUE(model.isInPveDungeon());
	EXPECT_TRUE(ClientAbilityEffectInterface::isInPveDungeon());
	ASSERT_TRUE(model.getZoneUiPage());
	EXPECT_EQ(model.getZoneUiPage(), UiPageList::fetch(CrcString("ui/crypt_hud.uip")));
	EXPECT_EQ(model.getZoneUiPage()->getFileName(), CrcString("ui/crypt_hud.uip"));
	ASSERT_TRUE(model.getZoneSoundA());
	EXPECT_EQ(model.getZoneSoundA()->getName(), CrcString("sound/drip.snd"));
	EXPECT_FALSE(model.getZoneSoundB());
	EXPECT_EQ(model.getZoneColorText(), "{#1234ab}");
	EXPECT_EQ(model.getClearColor(), PackedArgb(255, 1, 2, 3));
	EXPECT_EQ(m_zone.nameColors.back(), dungeon.getMapColor());
	EXPECT_EQ(m_zone.nameContexts.back(), m_session);
	EXPECT_EQ(m_zone.nameValues, (std::vector<float>{0.25f, 3.0f}));

	// Pieces in list 1 with the graphics world, the environment in list 0; the attached objects
	// and the blob in the world but in no list; the spawner-only child gone.
	World & world = *model.getWorld();
	EXPECT_EQ(world.getNumberOfObjects(1), 2);
	EXPECT_EQ(world.getNumberOfObjects(0), 1);
	std::shared_ptr<Object> const & parent = world.getObject(0, 1);
	std::shared_ptr<Object> const & plain = world.getObject(1, 1);
	EXPECT_EQ(parent->getObjectTemplateName(), CrcString("object/parent.obt"));
	EXPECT_EQ(parent->getPosition_w(), Vector(1.0f, 0.0f, 2.0f));
	EXPECT_TRUE(parent->isInWorld());
	EXPECT_TRUE(parent->hasNotification(&model.getGraphics().getObjectNotification()));
	ASSERT_EQ(parent->getNumberOfChildObjects(), 1);
	EXPECT_EQ(parent->getChildObject(0)->getObjectTemplateName(), CrcString("object/plain.obt"));
	EXPECT_EQ(plain->getPosition_w(), Vector(3.0f, 0.0f, 4.0f));
	std::shared_ptr<Object> const & environment = world.getObject(0, 0);
	EXPECT_TRUE(environment->hasNotification(&model.getGraphics().getEnvironmentObjectNotification()));
	ASSERT_TRUE(environment->getAppearance());
	EXPECT_EQ(environment->getAppearance()->getAppearanceTemplateName(), CrcString(cs_emptyAppearance));
	EXPECT_EQ(environment->getPosition_w(), Vector(5.0f, 0.0f, 6.0f));
	ASSERT_TRUE(model.getCameraAttachedObject());
	EXPECT_TRUE(model.getCameraAttachedObject()->isInWorld());
	ASSERT_TRUE(model.getPlayerAttachedObject());
	EXPECT_TRUE(model.getPlayerAttachedObject()->hasNotification(&model.getGraphics().getObjectNotification()));
	EXPECT_EQ(model.getShadowBlobObject(), m_zone.shadowBlob);
	EXPECT_TRUE(m_zone.shadowBlob->isInWorld());
	EXPECT_EQ(world.getNumberOfObjects(2) + world.getNumberOfObjects(3), 0);

	// Collision on the session context and on a new object; the camera faces the spawn's yaw.
	// The session's collision is a copy of the template's, for the gates to cut.
	ASSERT_TRUE(model.getCollision());
	EXPECT_NE(model.getCollision(), dungeon.getCollision());
	EXPECT_EQ(model.getCollision()->getPolygons().size(), dungeon.getCollision()->getPolygons().size());
	EXPECT_EQ(GetCollisionQuery::ask(*m_session), model.getCollision());
	std::shared_ptr<Object> const player = fireCreate(9, "object/avatar.obt");
	ASSERT_TRUE(player);
	EXPECT_EQ(model.getPlayer(), player);
	EXPECT_EQ(GetCollisionQuery::ask(*player), model.getCollision());
	Vector const forward = model.getCamera()->getTransform_o2w().rotate_l2p(Vector(0.0f, 0.0f, 1.0f));
	EXPECT_NEAR(std::atan2(forward.x, forward.z), 0.75f, 1e-4f);
	EXPECT_EQ(model.getHiddenMinimapSegments().size(), 3u);

	// The chain runs again after each login and rebuilds the rows: the session keeps its copy.
	loadDungeonTables(m_data, {DungeonTableFiles::row("dungeon/other.dng", 0)});
	ASSERT_TRUE(model.getDungeon());
	EXPECT_EQ(model.getDungeon()->getName(), CrcString(cs_crypt));
	EXPECT_EQ(model.getDungeon()->getHudPage(), CrcString("ui/crypt_hud.uip"));
	EXPECT_EQ(model.getDungeon()->getAmbientSound(), CrcString("sound/drip.snd"));
	EXPECT_TRUE(model.isInPveDungeon());
	PlayerChangedEvent::get().unsubscribe(*m_session, &players, &Players::onChanged);
}

TEST_F(ZoneSetupFixture, theZoneSoundsAreTheListsTemplatesAsTheirFilesDescribeThem)
{
	TestDynamicData & model = makeModel();
	setup(cs_crypt, 1, UniqueId::create());
	// The ambient sound is the list's one template of that name, read from its file.
	std::shared_ptr<SoundTemplate const> const drip = model.getZoneSoundA();
	ASSERT_TRUE(drip);
	EXPECT_EQ(drip, SoundTemplateList::fetch(CrcString("sound/drip.snd")));
	EXPECT_TRUE(drip->is3d());
	EXPECT_TRUE(drip->isLooping());
	EXPECT_FALSE(drip->isStreaming());
	EXPECT_EQ(drip->getMinimumRange(), 3.0f);
	EXPECT_EQ(drip->getMaximumRange(), 40.0f);
	ASSERT_EQ(drip->getSamples().size(), 1u);
	EXPECT_EQ(drip->getSamples()[0].name, CrcString("sample/zone.ogg"));
	EXPECT_FALSE(model.getZoneSoundB());

	// An empty name gives no sound; the town's music streams and loops, and is not placed.
	setup(cs_town, 1, UniqueId::create());
	EXPECT_FALSE(model.getZoneSoundA());
	std::shared_ptr<SoundTemplate const> const theme = model.getZoneSoundB();
	ASSERT_TRUE(theme);
	EXPECT_EQ(theme, SoundTemplateList::fetch(CrcString("sound/town_theme.snd")));
	EXPECT_FALSE(theme->is3d());
	EXPECT_TRUE(theme->isLooping());
	EXPECT_TRUE(theme->isStreaming());

	// Back in the crypt while somebody still holds the drip: the same template again.
	setup(cs_crypt, 1, UniqueId::create());
	EXPECT_EQ(model.getZoneSoundA(), drip);
	EXPECT_FALSE(m_errors.hasWarningContaining(".snd"));
}

TEST_F(ZoneSetupFixture, theRowsContinuousKillsEffectIsFetchedAndARowWithoutOneAsksNothing)
{
	makeModel();
	setup(cs_crypt, 1, UniqueId::create());
	std::vector<CrcString> const streak{CrcString("abilityeffect/streak.aet")};
	EXPECT_EQ(m_zone.abilityEffects, streak);
	setup(cs_town, 1, UniqueId::create());
	EXPECT_EQ(m_zone.abilityEffects, streak);
}

TEST_F(ZoneSetupFixture, eachEntryOfAZoneStartsFromTheTemplatesUncutCollision)
{
	writeGatedTown({});

	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	connect();
	std::vector<uint32> const flags{Crc::calculate("gate_open")};
	setup(cs_town, 1, UniqueId::create(), flags);
	std::shared_ptr<Collision> const first = model.getCollision();
	ASSERT_TRUE(first);
	ASSERT_TRUE(fireCreate(20, "object/gate.obt"));
	EXPECT_EQ(first->getPolygons().size(), 2u) << "the gate stands";
	ASSERT_TRUE(model.getDungeonTemplate());
	EXPECT_EQ(model.getDungeonTemplate()->getCollision()->getPolygons().size(), 1u);

	setup(cs_town, 1, UniqueId::create(), flags);
	ASSERT_TRUE(model.getCollision());
	EXPECT_NE(model.getCollision(), first);
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 1u);
	ASSERT_TRUE(fireCreate(21, "object/gate.obt"));
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 2u);
	EXPECT_EQ(model.getDungeonTemplate()->getCollision()->getPolygons().size(), 1u);
}

// The same gate placed as a piece of the dungeon: made before the zone's collision, it closes
// once the copy is made and opens and closes with the flag.
TEST_F(ZoneSetupFixture, aGatePlacedAsAPieceOfTheDungeonClosesWithItsZoneFlag)
{
	writeGatedTown({{"object/gate.obt", 0.0f, 0.0f, 0}});

	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	connect();
	uint32 const flag = Crc::calculate("gate_open");
	setup(cs_town, 1, UniqueId::create(), {flag});
	ASSERT_TRUE(model.getCollision());
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 2u) << "the flag was set at the set-up";
	ASSERT_TRUE(model.getDungeonTemplate());
	EXPECT_EQ(model.getDungeonTemplate()->getCollision()->getPolygons().size(), 1u);

	RemoveZoneFlagEvent::fire(*m_session, flag);
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 1u);
	AddZoneFlagEvent::fire(*m_session, flag);
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 2u);
	// Another flag leaves it.
	RemoveZoneFlagEvent::fire(*m_session, Crc::calculate("bridge_down"));
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 2u);

	// Without the flag the next entry's gate stands open, and the flag still closes it.
	setup(cs_town, 1, UniqueId::create());
	ASSERT_TRUE(model.getCollision());
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 1u);
	AddZoneFlagEvent::fire(*m_session, flag);
	EXPECT_EQ(model.getCollision()->getPolygons().size(), 2u);
	EXPECT_EQ(model.getDungeonTemplate()->getCollision()->getPolygons().size(), 1u);
}

TEST_F(ZoneSetupFixture, theMinimapIsKeptForTheSameInstanceAndTheTemplateForTheWayBack)
{
	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	UniqueId const first = UniqueId::create();
	setup(cs_crypt, 1, first);
	std::weak_ptr<DungeonTemplate const> const kept = model.getDungeonTemplate();
	EXPECT_EQ(model.getHiddenMinimapSegments().size(), 3u);
	model.revealMinimap(Vector(0.0f, 0.0f, 0.0f));
	size_t const revealed = model.getRevealedMinimapSegments().size();
	ASSERT_GT(revealed, 0u);

	EXPECT_EQ(model.getPlayerLightIntensity(), 0.5f);
	EXPECT_EQ(model.getPlayerLightMaxRadius(), 12.0f);
	EXPECT_EQ(model.getPlayerLightFadeRadius(), 9.0f);

	// A zone without a dungeon keeps the template aside; the same instance keeps what was seen.
	setup("", 1, first);
	EXPECT_FALSE(model.getDungeon());
	EXPECT_FALSE(model.getDungeonTemplate());
	EXPECT_EQ(model.getPlayerLightIntensity(), 0.0f);
	EXPECT_EQ(model.getRevealedMinimapSegments().size(), revealed);
	// Nobody else holds it: the session kept it for the way back.
	EXPECT_FALSE(kept.expired());
	setup(cs_crypt, 1, first);
	EXPECT_EQ(model.getDungeonTemplate(), kept.lock());
	EXPECT_EQ(model.getRevealedMinimapSegments().size(), revealed);

	// A successful game join leaves the dungeon as such a zone does, however often it is told.
	model.clearDungeon();
	model.clearDungeon();
	EXPECT_FALSE(model.getDungeon());
	EXPECT_FALSE(model.getDungeonTemplate());
	EXPECT_FALSE(model.isInDungeon());
	EXPECT_FALSE(kept.expired());
	setup(cs_crypt, 1, first);
	EXPECT_EQ(model.getDungeonTemplate(), kept.lock());

	// Another instance starts over; a town shows everything.
	setup(cs_crypt, 1, UniqueId::create());
	EXPECT_EQ(model.getHiddenMinimapSegments().size(), 3u);
	EXPECT_TRUE(model.getRevealedMinimapSegments().empty());
	setup(cs_town, 1, UniqueId::create());
	EXPECT_TRUE(model.getHiddenMinimapSegments().empty());
	EXPECT_EQ(model.getRevealedMinimapSegments().size(), 3u);
}

TEST_F(ZoneSetupFixture, aNewbieDungeonGetsANewTutorialManagerOnEverySetup)
{
	TestDynamicData & model = makeModel();
	SharedGameConfigKit config;
	config.newbieDungeons = {{"crypt", "", cs_crypt}};
	config.load(m_data);
	setup(cs_crypt, 1, UniqueId::create());
	std::shared_ptr<void> const first = model.getTutorialManager();
	ASSERT_TRUE(first);
	setup(cs_crypt, 1, UniqueId::create());
	ASSERT_TRUE(model.getTutorialManager());
	EXPECT_NE(model.getTutorialManager(), first);
	EXPECT_EQ(m_zone.tutorials, 2);
	setup(cs_town, 1, UniqueId::create());
	EXPECT_FALSE(model.getTutorialManager());
	EXPECT_FALSE(model.isInPveDungeon());
}

TEST_F(ZoneSetupFixture, theZoneCameraTakesItsTypesEntry)
{
	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	setup(cs_town, 1, UniqueId::create());
	EXPECT_EQ(model.getCameraZoneType(), 0);
	model.setPlayerId(4);
	std::shared_ptr<Object> const player = fireCreate(4, "object/avatar.obt");
	ASSERT_TRUE(player);
	// The town's free entry: distance 109, pivot offset (113, 114, 115) turned with the
	// spawn's yaw, pitch 101 degrees.
	Transform const & camera = model.getCamera()->getTransform_o2w();
	Vector const forward = camera.rotate_l2p(Vector(0.0f, 0.0f, 1.0f));
	Vector const pivot = camera.getPosition() + forward * 109.0f;
	EXPECT_NEAR(pivot.y, 114.0f, 1e-2f);
	EXPECT_NEAR(std::sqrt(pivot.x * pivot.x + pivot.z * pivot.z), std::sqrt(113.0f * 113.0f + 115.0f * 115.0f), 1e-2f);
	EXPECT_NEAR(forward.y, -std::sin(101.0f * 3.14159265f / 180.0f), 1e-4f);
}

TEST_F(ZoneSetupFixture, withFogOnTheFarPlaneLiesFourBeyondTheDungeonFogsEnd)
{
	SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
	m_data.writeFile(cs_crypt, cryptFile(makeLinearFog(PackedArgb::blue, 10.0f, 80.0f)));
	TestDynamicData & model = makeModel();
	auto & graphics = dynamic_cast<DynamicDataNamespace::WorldGraphics &>(model.getGraphics());

	// High quality uses fog by default: the dungeon's fog is the graphics world's.
	GameWindow::setHighQuality(true);
	setup(cs_crypt, 1, UniqueId::create());
	ASSERT_TRUE(graphics.getGraphicsWorld()->getFog().isEnabled());
	EXPECT_FLOAT_EQ(graphics.getGraphicsWorld()->getFog().getFixedFunctionFog().getEnd(), 80.0f);
	EXPECT_FLOAT_EQ(graphics.getGraphicsWorldCamera().getFarPlane(), 84.0f);

	// Low quality uses none by default: no fog, and the entry's own far plane.
	GameWindow::setHighQuality(false);
	setup(cs_crypt, 1, UniqueId::create());
	EXPECT_FALSE(graphics.getGraphicsWorld()->getFog().isEnabled());
	EXPECT_FLOAT_EQ(graphics.getGraphicsWorldCamera().getFarPlane(), CameraTable::getEntry(2, false).farPlane);
}

namespace SessionZoneSetupTestNamespace
{
	// A tips table of version "0002" whose entries are {caption, icon}.
	std::string makeTips(std::vector<std::pair<char const *, char const *>> const & tips)
	{
		DataFileBuilder table;
		table.form("CITB").form("0002").chunk("DATA").str("").end();
		for (auto const & tip : tips)
			table.chunk("INFO").str("tip").str(tip.second).str(tip.first).str("").str("").end();
		table.end().end();
		return table.toIff();
	}
}

TEST_F(ZoneSetupFixture, eachZoneSetupPicksATipWhileTheFeatureIsOn)
{
	CaptionedIconTableList::install();
	m_data.writeFile("captionedicontable/tips.cit", makeTips({{"Drink your potions.", "icon/potion.icn"}}));
	DataFileBuilder icon;
	icon.form("ICON").form("0000").form("IMAG").form("0009").chunk("LABE").str("potion").end().end().end().end().end();
	m_data.writeFile("icon/potion.icn", icon.toIff());
	TestDynamicData & model = makeModel();

	// The kit's configuration has tips off: no tip.
	setup(cs_crypt, 1, UniqueId::create());
	EXPECT_FALSE(model.hasTip());

	writeConfig({{12, 1}});
	runProjectInitializeChain();
	// A table of one entry always yields it; its icon's image is the icon file's image.
	for (int setupIndex = 0; setupIndex < 3; ++setupIndex)
	{
		setup(cs_crypt, 1, UniqueId::create());
		ASSERT_TRUE(model.hasTip());
		EXPECT_EQ(model.getTipText(), "Drink your potions.");
	}
	ASSERT_TRUE(model.getTipImage());
	EXPECT_EQ(model.getTipImage()->getLabel(), CrcString("potion"));

	// An entry without an icon gives a tip without an image; an empty table keeps the tip.
	std::shared_ptr<CaptionedIconTable> const tips = CaptionedIconTableList::fetchModifiable(CrcString("captionedicontable/tips.cit"));
	m_data.writeFile("captionedicontable/tips.cit", makeTips({{"Look up.", ""}}));
	tips->reload();
	setup(cs_crypt, 1, UniqueId::create());
	EXPECT_EQ(model.getTipText(), "Look up.");
	EXPECT_FALSE(model.getTipImage());
	m_data.writeFile("captionedicontable/tips.cit", makeTips({}));
	tips->reload();
	setup(cs_crypt, 1, UniqueId::create());
	EXPECT_EQ(model.getTipText(), "Look up.");

	// With the feature off again, the tip picked earlier is not offered.
	writeConfig({});
	runProjectInitializeChain();
	EXPECT_FALSE(model.hasTip());
}

namespace SessionZoneSetupTestNamespace
{
	// The zone server's verdicts and the player's level.
	struct Access
	{
		std::vector<uint32> open;
	};
}

TEST_F(ZoneSetupFixture, theDungeonRules)
{
	// The category "level8" asks for level 8.
	DungeonTableFiles::Row pve = DungeonTableFiles::row("dungeon/crypt.dng", 2, "level8");
	pve.followupDungeon = "dungeon/next.dng";
	DungeonTableFiles::Row next = pve;
	next.name = "dungeon/next.dng";
	next.type = 3;
	loadDungeonTables(m_data, {pve, next, DungeonTableFiles::row("dungeon/guildhall.dng", 0), DungeonTableFiles::row("dungeon/arena.dng", 1),
		DungeonTableFiles::row("dungeon/newbie.dng", 2), DungeonTableFiles::row("dungeon/shut.dng", 2)}, {{"level8", "", "", 8}});
	uint32 const crypt = Crc::calculate("dungeon/crypt.dng");
	uint32 const hallId = Crc::calculate("dungeon/guildhall.dng");
	uint32 const arena = Crc::calculate("dungeon/arena.dng");
	uint32 const newbie = Crc::calculate("dungeon/newbie.dng");
	uint32 const shut = Crc::calculate("dungeon/shut.dng");
	// The configuration's newbie dungeon is "dungeon/newbie.dng".
	SharedGameConfigKit config;
	config.set(SharedGameConfigKit::cms_joinLevelRange, 2);
	config.load(m_data);

	TestDynamicData & model = makeModel();
	Access access;
	access.open = {crypt, hallId, arena, newbie, Crc::calculate("dungeon/next.dng")};
	// The server's verdicts, as the dungeon-access cache hears them.
	std::map<uint32, DungeonAccessData> verdicts;
	for (uint32 const id : access.open)
		verdicts[id] = DungeonAccessData();
	model.setPlayerId(3);
	std::shared_ptr<Object> const player = fireCreate(3, "object/avatar.obt");
	ASSERT_TRUE(player);
	// Heard for the player's character.
	DungeonAccessDataUpdateEvent::get().fire(*m_session, verdicts);

	auto game = [](uint32 const dungeonId, uint8 const level, bool const joinable) {
		return GameInstanceInfo(static_cast<int32>(dungeonId), 0, UniqueId(), false, level, joinable);
	};

	struct Case
	{
		char const * name;
		uint32 dungeonId;
		int32 playerLevel;
		bool join, enter;
	};
	for (Case const row : {
		Case{"id 0", 0, 10, false, false}, Case{"no access", shut, 10, false, false}, Case{"a newbie dungeon", newbie, 10, false, false},
		Case{"below the required level", crypt, 7, true, false}, Case{"at the required level", crypt, 8, true, true},
		Case{"the guild hall", hallId, 10, false, false}, Case{"an arena", arena, 1, true, true}})
	{
		SCOPED_TRACE(row.name);
		setPlayerLevel(*player, row.playerLevel);
		EXPECT_EQ(model.canJoinDungeon(row.dungeonId), row.join);
		EXPECT_EQ(model.canEnterDungeon(row.dungeonId), row.enter);
		EXPECT_EQ(model.canJoinGame(game(row.dungeonId, 0, true)), row.enter);
		EXPECT_EQ(model.canJoinGameIgnoringLevel(game(row.dungeonId, 0, true)), row.join || row.enter);
	}

	// An arena game of level 10 with a join level range of 2 takes players of levels 8 to 12.
	for (int32 level = 5; level <= 15; ++level)
	{
		setPlayerLevel(*player, level);
		EXPECT_EQ(model.canJoinGame(game(arena, 10, true)), level >= 8 && level <= 12) << level;
	}
	// The range comes from a file and the level from the server: the bounds do not overflow.
	config.set(SharedGameConfigKit::cms_joinLevelRange, 2147483647.0);
	config.load(m_data);
	for (int32 const level : {1, 2147483647})
	{
		setPlayerLevel(*player, level);
		EXPECT_TRUE(model.canJoinGame(game(arena, 10, true))) << level;
	}
	config.set(SharedGameConfigKit::cms_joinLevelRange, 2);
	config.load(m_data);
	// A game that is not joinable is open to administrators only.
	setPlayerLevel(*player, 10);
	EXPECT_FALSE(model.canJoinGame(game(crypt, 0, false)));
	model.setAccountFlags({Crc::calculate("service_1")});
	EXPECT_TRUE(model.canJoinGame(game(crypt, 0, false)));

	// A player who ignores level requirements.
	setPlayerLevel(*player, 1);
	EXPECT_FALSE(model.canEnterDungeon(crypt));
	{
		HeldEffectCategories effects(*player);
		effects.categories = {"_game_instance_ignore_level_requirement"};
		EXPECT_TRUE(model.canEnterDungeon(crypt));
		EXPECT_TRUE(model.canJoinGame(game(crypt, 0, true)));
	}
	EXPECT_FALSE(model.canEnterDungeon(crypt));

	// Follow-ups: none without a dungeon, always in an arena, else the next dungeon's entry.
	EXPECT_FALSE(model.hasFollowupDungeon());
	EXPECT_FALSE(model.canContinueToFollowup());
	DungeonTable::Dungeon const & cryptRecord = DungeonTable::getDungeon(crypt);
	model.setDungeon(&cryptRecord);
	EXPECT_TRUE(model.hasFollowupDungeon());
	setPlayerLevel(*player, 8);
	EXPECT_TRUE(model.canContinueToFollowup());
	setPlayerLevel(*player, 7);
	EXPECT_FALSE(model.canContinueToFollowup());
	model.setDungeon(&DungeonTable::getDungeon(arena));
	EXPECT_TRUE(model.hasFollowupDungeon());
	EXPECT_TRUE(model.canContinueToFollowup());
	model.setDungeon(&DungeonTable::getDungeon(hallId));
	EXPECT_FALSE(model.hasFollowupDungeon());
	model.setDungeon(nullptr);
}
