#include "shared/network/AsyncDnsResolver.h"
#include "shared/network/NetworkAddress.h"

#include <gtest/gtest.h>

TEST(AsyncDnsResolver, localhostIsAnsweredOnlyWhenTheMainLoopHandsItOver)
{
	AsyncDnsResolver resolver;
	resolver.resolve("localhost");
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	// The worker has answered, but nothing reaches the resolver between frames by itself.
	EXPECT_FALSE(resolver.getResult().done);
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 1);

	AsyncDnsResolver::Result const & result = resolver.getResult();
	ASSERT_TRUE(result.done);
	ASSERT_FALSE(result.ipv4Addresses.empty() && result.ipv6Addresses.empty());
	for (uint32 const address : result.ipv4Addresses)
		EXPECT_EQ(NetworkAddress(address, 80).getAddressText().rfind("127.", 0), 0u) << NetworkAddress(address, 80).getAddressText();
	for (std::array<unsigned char, 16> const & address : result.ipv6Addresses)
		EXPECT_EQ(NetworkAddress(address, 80).getFamily(), NetworkAddress::F_ipv6);
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 0);
}

TEST(AsyncDnsResolver, aResolverDestroyedBeforeItsAnswerNeverReceivesIt)
{
	{
		AsyncDnsResolver doomed;
		doomed.resolve("localhost");
	}
	// A new resolver that may sit where the old one was still gets only its own answer.
	AsyncDnsResolver waiting;
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 0);
	EXPECT_FALSE(waiting.getResult().done);
}

TEST(AsyncDnsResolver, aSecondLookUpReplacesTheFirst)
{
	AsyncDnsResolver resolver;
	resolver.resolve("localhost");
	resolver.resolve("");
	ASSERT_TRUE(AsyncDnsResolver::waitForLookUps(10000));
	EXPECT_EQ(AsyncDnsResolver::deliverAnswers(), 1);
	// The empty name fails: done with two empty lists.
	EXPECT_TRUE(resolver.getResult().done);
	EXPECT_TRUE(resolver.getResult().ipv4Addresses.empty());
	EXPECT_TRUE(resolver.getResult().ipv6Addresses.empty());
}
