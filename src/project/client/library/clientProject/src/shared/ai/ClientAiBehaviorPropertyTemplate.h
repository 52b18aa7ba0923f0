#ifndef INCLUDED_ClientAiBehaviorPropertyTemplate_H
#define INCLUDED_ClientAiBehaviorPropertyTemplate_H

#include "shared/ai/AiBehaviorPropertyTemplate.h"

class UiPage;

// The client's template of a graph-driven creature ("AIBP", class name
// "AiBehaviorPropertyTemplate"): the shared template's data and three pages shared with the
// page list, the overhead, target and engaged pages ("ui/hud/overhead_ai.uip",
// "ui/hud/target.uip", "ui/hud/engaged.uip"), making ClientAiBehaviorProperty.
class ClientAiBehaviorPropertyTemplate : public AiBehaviorPropertyTemplate
{
public:
	static char const * const cms_engagedPageName;

	// Binds "AIBP" with an editor and a data-file creator; the exit step
	// "ClientAiBehaviorPropertyTemplate" removes the binding.
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit ClientAiBehaviorPropertyTemplate(CrcString const & fileName);
	ClientAiBehaviorPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientAiBehaviorPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;

	// Null when the page list is not installed. The page list's pages are shared; drawing
	// takes them as the list gives them.
	UiPage * getOverheadPage() const;
	UiPage * getTargetPage() const;
	UiPage * getEngagedPage() const;

private:
	static void remove();
	void fetchPages();

	std::shared_ptr<UiPage const> m_overheadPage;
	std::shared_ptr<UiPage const> m_targetPage;
	std::shared_ptr<UiPage const> m_engagedPage;
};

#endif
