#ifndef INCLUDED_ClientAiProperty_H
#define INCLUDED_ClientAiProperty_H

#include "shared/ai/ClientAiOverhead.h"

#include "shared/ai/AiProperty.h"

#include <memory>
#include <string>

class Camera;
class ClientAiPropertyTemplate;
class UiRenderer;

// A plain creature on the client: the shared AI property, whose level and health the zone
// server's "UpdateAiLevel" sets, drawing its overhead or target page (ClientAiOverhead) when
// the world view fires "DrawTargetUiEvent". Health or mana damage shows an unnamed creature's
// overhead page for two seconds; healing does not.
class ClientAiProperty : public AiProperty
{
public:
	// The "overheadAi" labels; with "debugRender" on, the name is "INVULNERABLE" for an
	// invulnerable creature and the object template's name otherwise.
	class ParameterInterface : public ClientAiOverheadLabels
	{
	public:
		explicit ParameterInterface(ClientAiProperty const & property);
		std::string const & getString(CrcString const & label) override;

	private:
		std::string m_text;
	};

	// The debug flags "debugRender" and "debugReport" under "ClientProject/ClientAiProperty",
	// with the exit step "ClientAiProperty" that unregisters them.
	static void install();
	static bool & getDebugRender();

	ClientAiProperty(Object & owner, std::shared_ptr<ClientAiPropertyTemplate const> const & propertyTemplate);
	~ClientAiProperty() override;

	bool needsAlter() const override;
	float alter(float elapsedSeconds) override;

	ClientAiOverhead const & getOverhead() const;
	ParameterInterface & getParameterInterface();

protected:
	void onHealthDamage(uint32 sourceId, float amount) override;
	void onManaDamage(uint32 sourceId, float amount) override;

private:
	void onUpdateAiLevel(uint32 level, float health);
	void onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 playerLevel, CrcString const & teamName);

	std::shared_ptr<ClientAiPropertyTemplate const> const m_template;
	ClientAiOverhead m_overhead;
	std::shared_ptr<ParameterInterface> const m_parameterInterface;
};

#endif
