#ifndef INCLUDED_ClientBarkProperty_H
#define INCLUDED_ClientBarkProperty_H

#include "shared/bark/BarkProperty.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterface.h"

#include <memory>
#include <string>

class BarkPropertyTemplate;
class Camera;
class UiPage;
class UiRenderer;

// A non-player character that barks, on the client. It only marks its object: the page
// "ui/hud/overhead_bark.uip" with the character's first name ("play|playerName") floats over it,
// raised by the template's overhead height, whenever the world view asks for target
// interfaces. The barks themselves reach the bark pop-up by message.
class ClientBarkProperty : public BarkProperty, public UiParameterInterface
{
public:
	static char const * const cms_overheadPageName;

	ClientBarkProperty(Object & owner, std::shared_ptr<BarkPropertyTemplate const> const & propertyTemplate);
	~ClientBarkProperty() override;

	// The first name, or the empty text when the template names nobody.
	std::string const & getString(CrcString const & label) override;

	std::shared_ptr<UiPage> const & getOverheadPage() const;

private:
	void onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 level, CrcString const & teamName);

	std::shared_ptr<BarkPropertyTemplate const> const m_template;
	std::shared_ptr<UiPage> m_overheadPage;
};

#endif
