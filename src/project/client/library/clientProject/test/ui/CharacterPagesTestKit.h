#ifndef INCLUDED_CharacterPagesTestKit_H
#define INCLUDED_CharacterPagesTestKit_H

// The status screen's character pages over the helpers' test session: the player's template
// adds an ability effect property, so that the loopback zone server's "AddAbilityEffect"
// frames put effects on it; the settings add the pages "achievements", "abilityeffectdetails"
// and "customization", with the effect and region page sizes and the paging switch a test
// chooses.
#include "StatusPagesTestKit.h"

#include "shared/ability/AbilityEffect.h"
#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"

#include "shared/userInterface/UiImage.h"
#include "shared/window/WindowEvent.h"

#include "testSupport/AbilityEffectFile.h"

#include <string>
#include <vector>

namespace CharacterPagesTestKitNamespace
{
	using namespace StatusPagesTestKitNamespace;

	char const * const cs_effectsTemplate = "object/effects_avatar.obt";

	class CharacterPagesFixture : public StatusPagesFixture
	{
	protected:
		void SetUp() override
		{
			// The packed avatar's properties and an ability effect property after them.
			DataFileBuilder tree;
			tree.form("OBJT").form("0003").form("PROP");
			tree.form("PLAY").form("0002").chunk("DATA").str("").str(SharedGameKitFiles::cms_advancementTableName).end().chunk("KILL").end().end().end();
			for (char const * const tag : {"MOTN", "IFPL"})
				tree.form(tag).chunk("DATA").i32(0).end().end();
			tree.form("NAME").chunk("DATA").str(SharedGameKitFiles::cms_inventoryTemplateName).end().end();
			tree.form("AETP").chunk("0000").end().end();
			tree.end().end().end();
			m_data.writeFile(cs_effectsTemplate, tree.toIff());
			StatusPagesFixture::SetUp();
			AbilityEffectProperty::install();
			AbilityEffectPropertyTemplate::install();
			useSettings(true, 4, 5);
		}

		void TearDown() override
		{
			StatusPagesFixture::TearDown();
		}

		// The status pages and the sizes of the effect and region pages; the other data
		// integers as the status pages' tests have them.
		void useSettings(bool const pageRelative, int32_t const effectPageSize, int32_t const regionPageSize)
		{
			std::vector<int32_t> integers(18, 0);
			integers[0] = 3;
			integers[1] = 4;
			integers[2] = 5;
			integers[3] = cs_pageSize;
			integers[5] = cs_stashPageSize;
			integers[6] = cs_tradePageSize;
			integers[GameSettings::DI_abilityEffectPageSize - 2] = effectPageSize;
			integers[GameSettings::DI_regionPageSize - 2] = regionPageSize;
			integers[16] = cs_confirmationPageSize;
			integers[17] = cs_confirmationPageSize;
			std::string const bytes = GameSettingsFile::make(0, pageRelative, {"menu", "inventory", "achievements", "abilityeffectdetails", "customization"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
		}

		// The player as the packed avatar, with no effect yet.
		void makeEffectsPlayer(PlayerBaselines const & player = PlayerBaselines())
		{
			m_player = fireCreate(cs_playerId, cs_effectsTemplate, player.bytes() + std::string(8, '\0') + packedInventory().bytes() + WireBuilder().u16(0).bytes());
			ASSERT_TRUE(m_player);
			// The answers the fixture's tear-down takes back, as for the packed avatar.
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
			GetBaseStatisticDataQuery::get().subscribe(*m_player, &m_statistics, &BaseStatistics::answer);
			ASSERT_TRUE(m_player->getProperty(AbilityEffectProperty::getPropertyClassId()));
		}

		AbilityEffectProperty & effects()
		{
			return static_cast<AbilityEffectProperty &>(*m_player->getProperty(AbilityEffectProperty::getPropertyClassId()));
		}

		// The zone server adds or removes the effect of that file on the player.
		void serverEffect(char const * const wireName, std::string const & fileName)
		{
			size_t const before = effects().getAbilityEffects().size();
			size_t const after = std::string_view(wireName) == "AddAbilityEffect" ? before + 1 : before - 1;
			serverSends(wireName, WireBuilder().u32(cs_playerId).u32(wireTypeId(fileName.c_str())).bytes(), [&] { return effects().getAbilityEffects().size() == after; });
		}

		// One frame of the screen: the helpers' alter, then the world's.
		static void frame(StatusWindow & status, float const seconds = 0.0f)
		{
			Os::incrementFrameNumber();
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			status.handleEvent(event);
		}

		static std::shared_ptr<UiImage const> image(UiParameterInterface & host, std::string const & label)
		{
			return host.getImage(CrcString(label));
		}

		static float ratio(UiParameterInterface & host, std::string const & label)
		{
			return host.getFloat(CrcString(label));
		}
	};
}

#endif
