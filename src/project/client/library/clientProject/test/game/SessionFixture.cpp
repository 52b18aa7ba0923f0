#include "SessionFixture.h"
#include "../quest/QuestTestKit.h"

#include "shared/quest/ClientQuestProviderPropertyTemplate.h"

#include "clientTestSupport/ClientSetUpInstalls.h"

#include "shared/audio/Audio.h"

#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/DataFileBuilder.h"

#include "shared/store/VendorList.h"

// The fixture's larger members, compiled once rather than in every test source that uses it.

SessionFixture::SessionFixture() = default;

SessionFixture::~SessionFixture() = default;

void SessionFixture::SetUp()
{
	using namespace ConnectionTestSupportNamespace;
	using namespace SessionTestKitNamespace;
	m_data.writeFile(RsaTestKeyPair::getPublicKeyFileName(cs_codeVersion), getKeys().getPublicKeyDer());
	writeTemplate("object/plain.obt", {});
	writeTemplate("object/creature.obt", {"AIPR", "VALU"});
	writePlayerTemplate("object/avatar.obt", {"MOTN", "IFPL"});
	writeTemplate("object/mover.obt", {"MOTN", "VALU", "CDAT"});
	writeDyingTemplate(m_data, "object/dying.obt");
	writeDressedTemplate(m_data, "object/dressed.obt");
	writeTemplate("object/spawner.obt", {"SPAW"});
	m_data.writeFile("object/giver.obt", QuestTestKit::makeGiverTemplate(QuestTestKit::Giver()));
	// The quest markers and the guide arrow the test configuration and the starter kit's name.
	for (char const * const marker : {"object/marker_73.obt", "object/marker_74.obt", "object/marker_75.obt", "object/marker_76.obt"})
		writeTemplate(marker, {});
	QuestTestKit::writePlainQuestObjects(m_data);
	// Known to the catalogue, so that zone setups can name them by CRC; empty dungeons.
	m_data.writeFile("dungeon/crypt.dng", DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
	m_data.writeFile("dungeon/town.dng", DungeonTemplateFiles::makeDungeon(DungeonTemplateFiles::DungeonFile()).toIff());
	// The lobby's and the kit dungeon's story pages, blank: the kit's have controls, whose
	// factory a session's tests do not install.
	DataFileBuilder blank;
	UiPageTestKit::openPage(blank, 480, 320, "");
	UiPageTestKit::closePage(blank);
	for (char const * const page : {ClientGameKitFiles::cms_lobbyMainPageName, ClientGameKitFiles::cms_lobbyGamePageName, ClientGameKitFiles::cms_lobbyHostPageName, ClientGameKitFiles::cms_lobbyJoinPageName, ClientGameKitFiles::cms_storyPageName})
		m_data.writeFile(page, blank.toXml());
	// Nor the kit's tap-to-move effect, whose kind a session's tests do not install: their
	// world view goes without its marker.
	m_data.removeFile(SampleKitFiles::cms_tapMoveEffectName);
	m_data.installEngine(SetupSharedEngine::Data(), getExtraConfiguration());
	// Zone setups fetch the dungeon's template and heads-up page and the tip's icon.
	UiPageList::install();
	IconList::install();
	DungeonTemplateList::install();
	// Item handlers and the stash fetch item templates.
	ItemTemplateList::install();
	// The platinum vendor windows that windows open fetch their vendors.
	VendorList::install();
	SetupLoginProtocol::Data login;
	login.codeVersion = cs_codeVersion;
	SetupLoginProtocol::install(login);
	InitializeChain::run();
	bindPropertyKinds();
	ClientSetUpInstalls::installGameQuestKinds();
	ClientQuestProviderPropertyTemplate::install();
	installPlayerProperty();
	installConnectionServices();
	ClientBridge::install(&m_platform);
	registerZoneHandlers();
	SocialManager::install();
	// Zone collisions the tests read build their trees from the pool.
	Collision::Quadrant::install();
}

void SessionFixture::TearDown()
{
	m_model.reset();
	m_peer.reset();
	// The one-shots that no frame swept go before the lists of what they play, as the client's
	// own set-up orders it.
	Audio::clearSounds();
	ExitChain::run();
}

void SessionFixture::installConnectionServices()
{
	m_services = new ConnectionTestSupportNamespace::TestServices;
	GameConnectionServices::install(m_services);
}

void SessionFixture::writeTemplate(char const * const fileName, std::vector<char const *> const & tags)
{
	m_data.writeFile(fileName, SessionTestKitNamespace::objectTemplateFile(tags));
}

void SessionFixture::writePlayerTemplate(char const * const fileName, std::vector<char const *> const & tags)
{
	m_data.writeFile(fileName, SessionTestKitNamespace::playerObjectTemplateFile(tags));
	m_playerTemplateTags[fileName] = tags;
}

void SessionFixture::setNotices(std::vector<std::pair<char const *, char const *>> const & notices)
{
	writeNoticeTable(notices);
	ProjectInitializeChain::install();
	NotifyTable::install();
}

void SessionFixture::writeNoticeTable(std::vector<std::pair<char const *, char const *>> const & notices)
{
	DataFileBuilder table;
	table.form("NOTT").form("0002").chunk("DFLT").str("default").str("Notice").str("Something happened.").end();
	for (auto const & notice : notices)
		table.chunk("DATA").str(notice.first).str("Title").str(notice.second).end();
	table.end().end();
	m_data.writeFile("system/notify_table.xml", table.toIff());
}

void SessionFixture::serverSends(char const * const wireName, std::string const & payload, std::function<bool()> const & done)
{
	ASSERT_TRUE(m_peer->sendFrame(wireTypeId(wireName), payload));
	ZoneConnection & connection = *m_model->getZoneConnection();
	EXPECT_TRUE(pumpUntil(done, [&] { connection.update(0.0f); })) << wireName;
}

std::string SessionFixture::createPayload(uint32 const id, char const * const templateName, Vector const & position, std::string const & baselines)
{
	// Rotation index 3 with zero magnitude: the identity.
	return WireBuilder().u32(id).u32(Crc::calculate(templateName)).f32(position.x).f32(position.y).f32(position.z).u32(3u).raw(baselines).bytes();
}
