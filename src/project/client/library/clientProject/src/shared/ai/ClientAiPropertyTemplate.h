#ifndef INCLUDED_ClientAiPropertyTemplate_H
#define INCLUDED_ClientAiPropertyTemplate_H

#include "shared/ai/AiPropertyTemplate.h"

class UiPage;

// The client's template of a plain creature ("AI_P"): the shared template's data and the
// overhead and target pages ("ui/hud/overhead_ai.uip", "ui/hud/target.uip"), making the
// client's property (ClientAiProperty).
class ClientAiPropertyTemplate : public AiPropertyTemplate
{
public:
	static char const * const cms_overheadPageName;
	static char const * const cms_targetPageName;

	// Takes the "AI_P" binding over from the shared template, with its default file, where the
	// shared template is bound (nothing otherwise); the shared template's exit step removes it.
	static void install();

	ClientAiPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientAiPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;

	// Empty when the page list is not installed.
	UiPage * getOverheadPage() const;
	UiPage * getTargetPage() const;

private:
	static std::shared_ptr<PropertyTemplate> createFromFile(CrcString const & fileName, DataFileReadInterface & reader);

	std::shared_ptr<UiPage> m_overheadPage;
	std::shared_ptr<UiPage> m_targetPage;
};

#endif
