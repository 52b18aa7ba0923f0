/*
 * Holds a wait activation's one value, the wait time. In files it is the float in the "0000" chunk
 * of a "WAIT" form, and in the editor it is a float under "Wait Time". install registers the
 * default and file constructors under the tag and name and queues their removal on the ExitChain.
 * validate checks the time against the owning ability's recharge timers.
 */
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

#include <algorithm>

namespace WaitAbilityActivationStrategyTemplateNamespace
{
	char const * const cs_waitTemplateClassName = "WaitAbilityActivationStrategyTemplate";
	char const * const cs_waitName = "Wait";
	Tag const cs_waitVersion0000 = makeTag("0000");
	// The file writer and the editor encoding share this label, so both use the same name.
	char const * const cs_waitTimeLabel = "Wait Time";

	void removeWaitTemplate()
	{
		AbilityActivationStrategyTemplateFactory::unregisterTemplate(WaitAbilityActivationStrategyTemplate::cms_tag, cs_waitName);
	}
}

using namespace WaitAbilityActivationStrategyTemplateNamespace;

Tag const WaitAbilityActivationStrategyTemplate::cms_tag = makeTag("WAIT");

Tag WaitAbilityActivationStrategyTemplate::getStaticTag()
{
	return cms_tag;
}

void WaitAbilityActivationStrategyTemplate::install()
{
	AbilityActivationStrategyTemplateFactory::registerTemplate(cms_tag, cs_waitName, &defaultCreate<WaitAbilityActivationStrategyTemplate>, &fileCreate<WaitAbilityActivationStrategyTemplate>);
	ExitChain::add(&removeWaitTemplate, cs_waitTemplateClassName);
}

WaitAbilityActivationStrategyTemplate::WaitAbilityActivationStrategyTemplate() = default;

WaitAbilityActivationStrategyTemplate::WaitAbilityActivationStrategyTemplate(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is only reported, and the reader still enters "0000" and reads one float
	// from it.
	if (reader.getCurrentTag() != cs_waitVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_waitVersion0000);
	m_waitTime = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
}

WaitAbilityActivationStrategyTemplate::WaitAbilityActivationStrategyTemplate(float const waitTime) :
	m_waitTime(waitTime)
{
}

Tag WaitAbilityActivationStrategyTemplate::getTag() const
{
	return cms_tag;
}

std::string WaitAbilityActivationStrategyTemplate::getName() const
{
	return cs_waitName;
}

void WaitAbilityActivationStrategyTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(cs_waitTimeLabel, m_waitTime);
}

void WaitAbilityActivationStrategyTemplate::decodeData(DataEncoder const & encoder)
{
	encoder.getFloat(cs_waitTimeLabel, m_waitTime);
}

void WaitAbilityActivationStrategyTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertChunk(cs_waitVersion0000);
	writer.writeFloat(m_waitTime, cs_waitTimeLabel);
	writer.exitChunk();
	writer.exitForm();
}

void WaitAbilityActivationStrategyTemplate::validate(AbilityTemplate const & owner) const
{
	char const * const ownerName = owner.getName().getString();
	// A negative time only warns, and the recharge check below still runs.
	WARNING(m_waitTime < 0.0f, ("%s has a Wait ability activation strategy with a negative wait time", ownerName));
	std::vector<AbilityTemplate::RechargeTimer> const & rechargeTimers = owner.getRechargeTimers();
	// Without recharge timers there is nothing to compare the wait against, so only the negative
	// check applies.
	if (rechargeTimers.empty())
		return;
	// Starting at 0 means durations at or below 0 never become the longest.
	float longest = 0.0f;
	for (AbilityTemplate::RechargeTimer const & rechargeTimer : rechargeTimers)
		longest = std::max(longest, rechargeTimer.duration);
	// Warns only when the wait is strictly longer. For example, timers of 2 and 5 s give a longest
	// of 5, so a wait of 6 warns and a wait of 5 does not.
	WARNING(longest < m_waitTime, ("%s has activation wait time (%g) > longest recharge time (%g).", ownerName, static_cast<double>(m_waitTime), static_cast<double>(longest)));
}
