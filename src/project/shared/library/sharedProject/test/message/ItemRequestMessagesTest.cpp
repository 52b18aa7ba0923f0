// The long platinum purchase request, field by field, and its description, which never
// carries the password.
#include "MessageTestBytes.h"

#include "shared/message/ItemMessages.h"
#include "shared/message/MessageReader.h"

#include "shared/core/CrcString.h"

#include <gtest/gtest.h>

TEST(ItemRequestMessagesTest, theLongPlatinumRequestPacksEveryFieldAndItsDescriptionShowsThePasswordsLengthOnly)
{
	// Built from 32 hex digits without dashes.
	UniqueId const instance(std::string("00112233445566778899AABBCCDDEEFF"));
	PlatinumItemPurchaseRequestMessage const message(CrcString("item/sword.itm"), CrcString("vendor/smith.vnd"), instance, 0x01020304u, "hunter2");
	std::string const bytes = MessageTestBytes::pack(message);
	// Eight fixed bytes, then the instance's raw bytes, then dungeon id 0x01020304 as 04 03 02 01,
	// then the password after its 2-byte length 7.
	std::string const expected = MessageTestBytes::parse("FC FD F3 FF DF 37 5E E9") + std::string(reinterpret_cast<char const *>(instance.getBytes()), UniqueId::cms_size)
		+ MessageTestBytes::parse("04 03 02 01 07 00 'hunter2'");
	EXPECT_EQ(MessageTestBytes::hex(bytes), MessageTestBytes::hex(expected));

	MessageReader reader("PlatinumItemPurchaseRequest", bytes.data(), bytes.size());
	PlatinumItemPurchaseRequestMessage const read(reader);
	EXPECT_EQ(read.getGameInstanceId(), instance);
	EXPECT_EQ(read.getDungeonId(), 0x01020304u);
	EXPECT_EQ(read.getPassword(), "hunter2");

	// The description must not contain the password, only its length, so logging it cannot show
	// the secret.
	std::string const description = read.describe();
	EXPECT_EQ(description.find("hunter2"), std::string::npos) << description;
	EXPECT_NE(description.find("password=(7 bytes)"), std::string::npos) << description;
}
