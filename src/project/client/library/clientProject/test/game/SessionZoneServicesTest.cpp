// The client's own zone services behind the session model: a zone setup with a dungeon
// template hands the name tags the session's context, the zone's colour and the icon size,
// and the model's end takes them back.
#include "InitializedSessionFixture.h"

#include "DungeonTablesTestKit.h"

#include "shared/game/ClientZoneServices.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/objectPrerequisite/ClientObjectPrerequisites.h"
#include "shared/player/PlayerNameProperty.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/AbilityEffectFile.h"
#include "testSupport/DungeonTemplateFiles.h"

namespace SessionZoneServicesTestNamespace
{
	char const * const cs_keep = "dungeon/keep.dng";

	class ZoneServicesFixture : public SessionTestKitNamespace::InitializedSessionFixture
	{
	protected:
		void SetUp() override
		{
			InitializedSessionFixture::SetUp();
			loadDungeonTables(m_data, {DungeonTableFiles::row(cs_keep, 2)});
			GraphicsInstalls::installShaders(nullptr);
			DungeonTemplateFiles::DungeonFile file;
			file.mapColor = 0xff336699u;
			file.shadowBlobShader = "shader/e_3d_color_z.sht";
			m_data.writeFile(cs_keep, DungeonTemplateFiles::makeDungeon(file).toIff());
			ClientZoneServices::install();
		}
	};
}

using namespace SessionZoneServicesTestNamespace;

TEST_F(ZoneServicesFixture, theZoneSetupConfiguresTheNameTagsAndTheModelsEndClearsThem)
{
	SessionTestKitNamespace::TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	model.setPlayerId(5);
	EXPECT_FALSE(PlayerNameProperty::getSessionEventContext());

	ZoneSetupEvent::fire(*m_session, CrcString(cs_keep), 5, UniqueId::create(), false, 0, {}, CrcString(), false);
	EXPECT_EQ(PlayerNameProperty::getSessionEventContext(), m_session);
	EXPECT_EQ(PlayerNameProperty::getDefaultNameColor().getArgb(), 0xff336699u);
	EXPECT_FLOAT_EQ(PlayerNameProperty::getGuildIconWidth(), 0.25f);
	EXPECT_FLOAT_EQ(PlayerNameProperty::getGuildIconHeight(), 3.0f);

	std::shared_ptr<Object> const player = fireCreate(5, "object/avatar.obt");
	ASSERT_TRUE(player);
	Object tested;
	EXPECT_TRUE(ClientCheckLocalPlayerObjectPrerequisite().isSatisfied(tested));

	// The session ends: no player is found through the settings any more.
	m_model.reset();
	EXPECT_FALSE(PlayerNameProperty::getSessionEventContext());
	EXPECT_EQ(PlayerNameProperty::getDefaultNameColor().getArgb(), 0u);
	EXPECT_FLOAT_EQ(PlayerNameProperty::getGuildIconWidth(), 0.0f);
	EXPECT_FALSE(ClientCheckLocalPlayerObjectPrerequisite().isSatisfied(tested));
}

TEST_F(ZoneServicesFixture, theZonesAbilityEffectIsFetchedThroughItsList)
{
	AbilityEffectFile file;
	file.category = "kills";
	m_data.writeFile("abilityeffect/kills.aet", file.tree().toIff());
	std::shared_ptr<void const> const effect = ZoneServices::get().fetchAbilityEffect(CrcString("abilityeffect/kills.aet"));
	ASSERT_TRUE(effect);
	EXPECT_EQ(effect, std::static_pointer_cast<void const>(AbilityEffectTemplateList::fetch(CrcString("abilityeffect/kills.aet"))));
	// A name the data lacks gets what the list answers for it.
	EXPECT_EQ(ZoneServices::get().fetchAbilityEffect(CrcString("abilityeffect/missing.aet")), std::static_pointer_cast<void const>(AbilityEffectTemplateList::fetch(CrcString("abilityeffect/missing.aet"))));
}
