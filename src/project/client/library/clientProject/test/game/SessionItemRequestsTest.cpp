// The item, loadout and purchase requests, sent on the session's zone connection and read
// field by field by the loopback server.
#include "SessionTopicsFixture.h"

#include "shared/message/ItemMessages.h"

using namespace SessionTestKitNamespace;

namespace SessionItemRequestsTestNamespace
{
	// Builds 16 bytes counting up from first. For example, first = 1 gives 1, 2, …, 16. The char
	// cast wraps values above 255.
	std::string idBytes(unsigned char const first)
	{
		std::string bytes(16, '\0');
		for (size_t i = 0; i < bytes.size(); ++i)
			bytes[i] = static_cast<char>(first + i);
		return bytes;
	}

	// Builds the id from the same bytes idBytes yields, so each message's id and its expected
	// payload agree byte for byte.
	UniqueId id(unsigned char const first)
	{
		std::string const bytes = idBytes(first);
		uint8 raw[UniqueId::cms_size];
		std::copy(bytes.begin(), bytes.end(), raw);
		return UniqueId::fromBytes(raw);
	}
}

using namespace SessionItemRequestsTestNamespace;

TEST_F(SessionTopicsFixture, theItemRequestsTravelFieldByField)
{
	makeSession();
	connect();
	struct Row
	{
		char const * wireName;
		std::function<void(ZoneConnection &)> send;
		std::string payload;
	};
	// Each row holds the frame name the server should see, a sender, and the payload written out
	// by hand. LoadoutLoad with −1 travels as 0xFFFFFFFF, and both loadout messages carry a
	// trailing zero u32.
	std::vector<Row> const rows = {
		{"ItemEquipRequest", [](ZoneConnection & c) { c.send(ItemEquipRequestMessage(id(1))); }, idBytes(1)},
		{"ItemUnequipRequest", [](ZoneConnection & c) { c.send(ItemUnequipRequestMessage(id(2))); }, idBytes(2)},
		{"ItemRecoverRequest", [](ZoneConnection & c) { c.send(ItemRecoverRequestMessage(id(3))); }, idBytes(3)},
		{"ItemDestroyRequest", [](ZoneConnection & c) { c.send(ItemDestroyRequestMessage(7u, id(4))); }, WireBuilder().u32(7).raw(idBytes(4)).bytes()},
		// The give request travels under the trade request's name.
		{"ItemTradeRequest", [](ZoneConnection & c) { c.send(ItemGiveRequestMessage(0xFFFFFFF0u, id(5))); }, WireBuilder().u32(0xFFFFFFF0u).raw(idBytes(5)).bytes()},
		{"ItemPurchaseRequest", [](ZoneConnection & c) { c.send(ItemPurchaseRequestMessage(CrcString("item/sword.itm"), CrcString("vendor/smith.vnd"))); },
			WireBuilder().u32(wireTypeId("item/sword.itm")).u32(wireTypeId("vendor/smith.vnd")).bytes()},
		{"LoadoutSave", [](ZoneConnection & c) { c.send(LoadoutSaveMessage(3)); }, WireBuilder().u32(3).u32(0).bytes()},
		{"LoadoutLoad", [](ZoneConnection & c) { c.send(LoadoutLoadMessage(-1)); }, WireBuilder().u32(0xFFFFFFFFu).u32(0).bytes()},
		{"PlatinumItemPurchaseRequest", [](ZoneConnection & c) { c.send(PlatinumItemPurchaseRequestMessage(CrcString("item/sword.itm"), CrcString("vendor/smith.vnd"))); },
			WireBuilder().u32(wireTypeId("item/sword.itm")).u32(wireTypeId("vendor/smith.vnd")).raw(std::string(16, '\0')).u32(0).str("").bytes()},
		{"PlatinumItemPurchaseRequest", [](ZoneConnection & c) { c.send(PlatinumItemPurchaseRequestMessage(CrcString("item/sword.itm"), CrcString("vendor/smith.vnd"), id(6), 9u, "secret")); },
			WireBuilder().u32(wireTypeId("item/sword.itm")).u32(wireTypeId("vendor/smith.vnd")).raw(idBytes(6)).u32(9).str("secret").bytes()},
	};
	ZoneConnection & connection = *m_model->getZoneConnection();
	for (Row const & row : rows)
	{
		SCOPED_TRACE(row.wireName);
		row.send(connection);
		// Each send yields exactly one frame, read here in step with the rows, so a missing or
		// extra frame shifts every later check.
		WireFrame const frame = nextFrame();
		EXPECT_EQ(frame.type, wireTypeId(row.wireName));
		EXPECT_EQ(frame.payload, row.payload);
	}
	// The equip request's payload is the bare 16-byte id.
	EXPECT_EQ(rows.front().payload.size(), 16u);
	// The first platinum row has 4 + 4 + 16 + 4 = 28 bytes before its empty string, so the empty
	// string takes the remaining 2 of the 30 bytes.
	EXPECT_EQ(rows[8].payload.size(), 30u);
}
