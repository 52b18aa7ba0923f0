/*
 * Tests Crc against fixed reference values, and shows that a CRC can be computed in pieces by
 * passing the previous result as the initial value. It also checks that calculate and
 * calculateWithTable agree over many start offsets, lengths and initial values. It then tests
 * CrcString equality, ordering and emptiness, and the qel::Rtti type tests for classes declared
 * with QEL_RTTI_DECLARE and defined with QEL_RTTI_DEFINE.
 */
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Rtti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

TEST(Crc, referenceValues)
{
	EXPECT_EQ(Crc::cms_table[1], 0xF26B8303u);
	EXPECT_EQ(Crc::cms_table[128], 0x82F63B78u);
	EXPECT_EQ(Crc::calculate(""), 0u);
	EXPECT_EQ(Crc::calculate("abc"), 0x562F9CCDu);
	// A length of -1 measures the string itself and gives the same result as the one-argument
	// form. A length of 0 or -5 returns the initial value unchanged, and a null string gives 0.
	EXPECT_EQ(Crc::calculate("abc", -1, 0), 0x562F9CCDu);
	EXPECT_EQ(Crc::calculate("abc", 0, 0x1234u), 0x1234u);
	EXPECT_EQ(Crc::calculate("abc", -5, 0x99u), 0x99u);
	EXPECT_EQ(Crc::calculate(static_cast<char const *>(nullptr)), 0u);
}

TEST(Crc, blockWiseEqualsOnePass)
{
	uint32 const first = Crc::calculate("ab", 2, 0);
	// The result for "ab" used as the initial value for "c" equals the CRC of "abc" computed in
	// one call.
	EXPECT_EQ(Crc::calculate("c", 1, first), 0x562F9CCDu);
}

TEST(Crc, fastPathEqualsTheTableForEveryLengthAndStart)
{
	// A fixed seed gives the same 300 bytes on every run.
	std::mt19937 random(1234);
	std::vector<unsigned char> bytes(300);
	for (unsigned char & b : bytes)
		b = static_cast<unsigned char>(random());
	uint32 const initials[] = {0u, 1u, 0xFFFFFFFFu, 0x562F9CCDu};
	// Offsets 0 to 7 move the start across alignments. Lengths step by 1 up to 40 and by 37 after
	// that, so short tails and long runs are both covered. Length 0 is compared with the initial
	// value itself rather than with calculateWithTable.
	for (uint32 const initial : initials)
		for (size_t offset = 0; offset < 8; ++offset)
			for (size_t length = 0; length + offset <= bytes.size(); length += (length < 40 ? 1 : 37))
				ASSERT_EQ(Crc::calculate(bytes.data() + offset, static_cast<int>(length), initial),
					length == 0 ? initial : Crc::calculateWithTable(bytes.data() + offset, length, initial))
					<< "offset " << offset << " length " << length << " initial " << initial;
}

TEST(CrcString, equalityOrderAndEmpty)
{
	CrcString const a("name");
	CrcString const b(std::string("name"));
	EXPECT_EQ(a, b);
	EXPECT_FALSE(a < b);
	EXPECT_FALSE(b < a);
	EXPECT_EQ(a.getCrc(), Crc::calculate("name"));
	EXPECT_TRUE(CrcString("").isEmpty());
	EXPECT_TRUE(CrcString().isEmpty());
	EXPECT_TRUE(CrcString::empty.isEmpty());

	// Same CRC, different text: ordered by text, and not equal.
	CrcString const x("x", 5u);
	// The CRC is given explicitly here, so x and y share one CRC and are ordered and told apart by
	// their text alone.
	CrcString const y("y", 5u);
	EXPECT_NE(x, y);
	EXPECT_TRUE(x < y);
	EXPECT_FALSE(y < x);

	// Ordering compares CRCs first.
	CrcString const low("low", 1u);
	CrcString const high("a", 2u);
	EXPECT_TRUE(low < high);
	// CrcStringTextLess orders by text alone, so "a" comes before "low" although its CRC is
	// larger.
	EXPECT_TRUE(CrcStringTextLess()(high, low));

	CrcString changed("abc");
	changed.clear();
	EXPECT_TRUE(changed.isEmpty());
	EXPECT_STREQ(changed.getString(), "");
}

namespace CrcTestNamespace
{
	class Base : public qel::Rtti
	{
		QEL_RTTI_DECLARE(qel::Rtti)
	};
	class Derived : public Base
	{
		QEL_RTTI_DECLARE(Base)
	};
	class Other : public qel::Rtti
	{
		QEL_RTTI_DECLARE(qel::Rtti)
	};
	QEL_RTTI_DEFINE(Base)
	QEL_RTTI_DEFINE(Derived)
	QEL_RTTI_DEFINE(Other)
}

using namespace CrcTestNamespace;

TEST(Rtti, typeTestsFollowTheHierarchy)
{
	Derived derived;
	Base base;
	// Through a pointer to the root class, isTypeOf still matches Derived and each of its bases,
	// but not a sibling.
	qel::Rtti * const asRtti = &derived;
	EXPECT_NE(Base::getStaticTypeId(), Derived::getStaticTypeId());
	EXPECT_TRUE(asRtti->isTypeOf(Base::getStaticTypeId()));
	EXPECT_TRUE(asRtti->isTypeOf(Derived::getStaticTypeId()));
	EXPECT_FALSE(asRtti->isTypeOf(Other::getStaticTypeId()));
	EXPECT_FALSE(base.isTypeOf(Derived::getStaticTypeId()));
	EXPECT_EQ(qel::rtti_cast<Derived>(asRtti), &derived);
	// rtti_cast gives null when the object is not of the requested type.
	EXPECT_EQ(qel::rtti_cast<Other>(asRtti), nullptr);
}
