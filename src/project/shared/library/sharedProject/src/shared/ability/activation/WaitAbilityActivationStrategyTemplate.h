#ifndef INCLUDED_WaitAbilityActivationStrategyTemplate_H
#define INCLUDED_WaitAbilityActivationStrategyTemplate_H

#include "shared/ability/AbilityActivationStrategyTemplate.h"

// The data of a wait activation ("Wait"): how long it waits.
//
//   FORM "WAIT" > CHUNK "0000": float "Wait Time"
class WaitAbilityActivationStrategyTemplate : public AbilityActivationStrategyTemplate
{
public:
	static Tag const cms_tag;

	static Tag getStaticTag();
	// Registers "WAIT" with the template factory and puts its unregistering on the ExitChain.
	static void install();

	WaitAbilityActivationStrategyTemplate();
	explicit WaitAbilityActivationStrategyTemplate(DataFileReadInterface & reader);
	// The wait time that the older ability files kept in the ability template.
	explicit WaitAbilityActivationStrategyTemplate(float waitTime);

	Tag getTag() const override;
	std::string getName() const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	void write(DataFileWriteInterface & writer) const override;
	// Also warns when the wait outlasts the owner's longest recharge timer.
	void validate(AbilityTemplate const & owner) const override;

	float getWaitTime() const { return m_waitTime; }
	void setWaitTime(float const waitTime) { m_waitTime = waitTime; }

private:
	float m_waitTime = 0.0f;
};

#endif
