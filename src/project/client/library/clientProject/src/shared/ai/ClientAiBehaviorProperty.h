#ifndef INCLUDED_ClientAiBehaviorProperty_H
#define INCLUDED_ClientAiBehaviorProperty_H

#include "shared/ai/ClientAiOverhead.h"

#include "shared/ai/AiBehaviorProperty.h"
#include "shared/time/Timer.h"

#include <memory>
#include <vector>

class Camera;
class ClientAiBehaviorPropertyTemplate;
class DebugDrawable;
class UiRenderer;

// A graph-driven creature on the client: what ClientAiProperty shows, plus the engaged page
// drawn at the screen origin while the engaged flag is set, and the server's debug drawings
// of its behaviour ("DebugAiBehavior"), drawn for half a second after the last of them.
class ClientAiBehaviorProperty : public AiBehaviorProperty
{
public:
	typedef std::vector<std::shared_ptr<DebugDrawable>> DebugDrawables;

	class ParameterInterface : public ClientAiOverheadLabels
	{
	public:
		explicit ParameterInterface(ClientAiBehaviorProperty const & property);
	};

	static float const cms_debugSeconds;

	// The debug flags "debugRender" and "debugReport" under
	// "ClientProject/ClientAiBehaviorProperty", with the exit step "ClientAiBehaviorProperty".
	static void install();
	static bool & getDebugRender();

	ClientAiBehaviorProperty(Object & owner, std::shared_ptr<ClientAiBehaviorPropertyTemplate const> const & propertyTemplate);
	~ClientAiBehaviorProperty() override;

	bool needsAlter() const override;
	float alter(float elapsedSeconds) override;

	// Replaces the stored drawings and restarts their timer.
	void setDebugDrawables(DebugDrawables const & drawables);
	DebugDrawables const & getDebugDrawables() const;

	ClientAiOverhead const & getOverhead() const;
	ParameterInterface & getParameterInterface();

protected:
	void onHealthDamage(uint32 sourceId, float amount) override;
	void onManaDamage(uint32 sourceId, float amount) override;

private:
	void onUpdateAiLevel(uint32 level, float health);
	void onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 playerLevel, CrcString const & teamName);

	std::shared_ptr<ClientAiBehaviorPropertyTemplate const> const m_template;
	ClientAiOverhead m_overhead;
	DebugDrawables m_debugDrawables;
	Timer m_debugTimer;
	std::shared_ptr<ParameterInterface> const m_parameterInterface;
};

#endif
