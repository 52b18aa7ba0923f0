/*
 * Tests per-character boolean flags kept by SessionPreferences, installed fresh in SetUp and
 * cleared by the exit chain in TearDown. A read of an unset flag returns false and leaves the
 * caller's value alone, yet still gives the character an entry. That is why character counts rise
 * on reads as well as writes.
 */
#include "shared/player/SessionPreferences.h"

#include "shared/core/CallChain.h"

#include <gtest/gtest.h>

namespace SessionPreferencesTestNamespace
{
	class SessionPreferencesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Each test starts from an empty store; TearDown's exit chain empties it again.
			SessionPreferences::install();
		}

		void TearDown() override
		{
			ExitChain::run();
		}

		UniqueId const m_first = UniqueId("00000000-0000-0000-0000-000000000001");
		UniqueId const m_second = UniqueId("00000000-0000-0000-0000-000000000002");
	};
}

using namespace SessionPreferencesTestNamespace;

TEST_F(SessionPreferencesTest, anUnsetFlagLeavesTheOutputAndAddsTheCharactersFlags)
{
	EXPECT_EQ(SessionPreferences::getCharacterCount(), 0u);
	// Both starting values survive the failed read, so the output is never written on a miss.
	for (bool const before : {false, true})
	{
		bool value = before;
		EXPECT_FALSE(SessionPreferences::getBoolean(m_first, "noticeShown", value));
		EXPECT_EQ(value, before);
	}
	// Two reads of one character make a single entry.
	EXPECT_EQ(SessionPreferences::getCharacterCount(), 1u);
}

TEST_F(SessionPreferencesTest, flagsArePerCharacterAndTheLastWriteWins)
{
	SessionPreferences::setBoolean(m_first, "noticeShown", true);
	bool value = false;
	EXPECT_FALSE(SessionPreferences::getBoolean(m_second, "noticeShown", value));
	EXPECT_FALSE(value);
	ASSERT_TRUE(SessionPreferences::getBoolean(m_first, "noticeShown", value));
	EXPECT_TRUE(value);

	SessionPreferences::setBoolean(m_first, "noticeShown", false);
	value = true;
	ASSERT_TRUE(SessionPreferences::getBoolean(m_first, "noticeShown", value));
	EXPECT_FALSE(value);
	// Two entries: m_first from the writes, m_second from the failed read above.
	EXPECT_EQ(SessionPreferences::getCharacterCount(), 2u);
}

TEST_F(SessionPreferencesTest, theExitChainForgetsEveryCharacter)
{
	SessionPreferences::setBoolean(m_first, "noticeShown", true);
	ExitChain::run();
	EXPECT_EQ(SessionPreferences::getCharacterCount(), 0u);
	bool value = false;
	EXPECT_FALSE(SessionPreferences::getBoolean(m_first, "noticeShown", value));
	// Installs again so TearDown's exit chain runs against the same installed state as in the
	// other tests.
	SessionPreferences::install();
}
