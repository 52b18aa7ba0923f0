#ifndef INCLUDED_TutorialGameEventTutorialEventMonitorTemplate_H
#define INCLUDED_TutorialGameEventTutorialEventMonitorTemplate_H

#include "shared/player/tutorial/TutorialEventMonitorTemplate.h"

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"

// The tutorial event monitor kind "TGME", "Tutorial Game Event Occurred": it waits for the
// tutorial game event of its name.
//
//   FORM "TGME" > CHUNK "0000": string "Context", empty by default
class TutorialGameEventTutorialEventMonitorTemplate : public TutorialEventMonitorTemplate
{
public:
	static Tag const cms_tag;
	static char const * const cms_displayName;
	static char const * const cms_valueName;

	// Puts remove on the ExitChain under the class name, then registers the kind.
	static void install();
	static void remove();

	TutorialGameEventTutorialEventMonitorTemplate();
	explicit TutorialGameEventTutorialEventMonitorTemplate(DataFileReadInterface & reader);
	~TutorialGameEventTutorialEventMonitorTemplate() override;

	void validate(CrcString const & ownerName) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	char const * getName() const override;
	std::shared_ptr<TutorialEventMonitor> createMonitor(std::shared_ptr<EventContextOwner> const & owner) const override;

	CrcString const & getContext() const;
	void setContext(CrcString const & context);

private:
	CrcString m_context;
};

#endif
