// An object whose template carries the game's own intended-for-player property ("IFPP", read
// from its file) answers the session's player query on its own context, as the player does.
#include "SessionFixture.h"

#include "shared/player/IntendedForPlayerProperty.h"
#include "shared/player/IntendedForPlayerPropertyTemplate.h"

#include "testSupport/WireBytes.h"

namespace SessionIntendedForPlayerTestNamespace
{
	class IntendedForPlayerFixture : public SessionFixture
	{
	protected:
		void SetUp() override
		{
			// Written first: the zone's handlers know templates by the CRCs of the files there
			// at the start.
			DataFileBuilder marked;
			marked.form("OBJT").form("0003").form("PROP").form("IFPP").chunk("0000").end().end().end().end().end();
			m_data.writeFile("object/marked.obt", marked.toIff());
			SessionFixture::SetUp();
			IntendedForPlayerPropertyTemplate::install();
		}
	};
}

using namespace SessionIntendedForPlayerTestNamespace;

TEST_F(IntendedForPlayerFixture, anObjectMadeWithTheRealPropertyAnswersThePlayerQuery)
{
	SessionTestKitNamespace::TestDynamicData & model = makeModel();
	model.setPlayerId(9);
	// Baselines of one character id.
	WireBuilder baselines;
	baselines.u16(1);
	for (int i = 0; i < 16; ++i)
		baselines.u8(static_cast<uint8>(i + 1));
	std::shared_ptr<Object> const early = fireCreate(5, "object/marked.obt", baselines.bytes());
	ASSERT_TRUE(early);
	std::shared_ptr<Property> const property = early->getProperty(IntendedForPlayerProperty::getPropertyClassId());
	ASSERT_TRUE(dynamic_cast<IntendedForPlayerProperty *>(property.get()));
	EXPECT_EQ(static_cast<IntendedForPlayerProperty &>(*property).getCharacterIds().size(), 1u);
	EXPECT_TRUE(GetPlayerQuery::get().hasSubscription(*early));
	// No player yet.
	EXPECT_FALSE(GetPlayerQuery::ask(*early));

	std::shared_ptr<Object> const player = fireCreate(9, "object/avatar.obt");
	ASSERT_TRUE(player);
	std::shared_ptr<Object> const late = fireCreate(6, "object/marked.obt", WireBuilder().u16(0).bytes());
	ASSERT_TRUE(late);
	EXPECT_EQ(GetPlayerQuery::ask(*early), player);
	EXPECT_EQ(GetPlayerQuery::ask(*late), player);
	// An object without the property does not answer.
	std::shared_ptr<Object> const plain = fireCreate(7, "object/plain.obt");
	ASSERT_TRUE(plain);
	EXPECT_FALSE(GetPlayerQuery::get().hasSubscription(*plain));

	// Destroyed, it answers no more.
	fireDestroy(6, false);
	EXPECT_FALSE(GetPlayerQuery::get().hasSubscription(*late));
	EXPECT_TRUE(m_errors.warnings().empty());
}
