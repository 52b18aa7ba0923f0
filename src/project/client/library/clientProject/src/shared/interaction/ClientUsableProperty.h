#ifndef INCLUDED_ClientUsableProperty_H
#define INCLUDED_ClientUsableProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/usable/UsableProperty.h"
#include "shared/userInterface/UiParameterInterface.h"

#include <memory>
#include <string>

class Camera;
class UiPage;
class UiRenderer;
class UsablePropertyTemplate;

// An object the player can use, on the client. When its template has a display name, the page
// "ui/hud/overhead_usable.uip" with that name ("play|playerName") floats over it, raised by the
// template's overhead height, whenever the world view asks for target interfaces; without one
// it fetches no page and hears no draw. The use's effects are the template's.
class ClientUsableProperty : public UsableProperty, public UiParameterInterface
{
public:
	static char const * const cms_overheadPageName;

	ClientUsableProperty(Object & owner, std::shared_ptr<UsablePropertyTemplate const> const & propertyTemplate);
	~ClientUsableProperty() override;

	// The display name itself.
	std::string const & getString(CrcString const & label) override;

	// Empty when the template has no display name.
	std::shared_ptr<UiPage> const & getOverheadPage() const;

private:
	void onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 level, CrcString const & teamName);

	std::shared_ptr<UsablePropertyTemplate const> const m_template;
	std::shared_ptr<UiPage> m_overheadPage;
};

#endif
