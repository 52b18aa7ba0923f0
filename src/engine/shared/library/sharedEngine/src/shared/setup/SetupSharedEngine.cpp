#include "shared/setup/SetupSharedEngine.h"

#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/clientEffect/ClientEffectEventTable.h"
#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/CompositeAppearanceTemplate.h"
#include "shared/appearance/StateAppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/core/Project.h"
#include "shared/data/DataTableList.h"
#include "shared/extent/EngineExtents.h"
#include "shared/file/FileSystem.h"
#include "shared/graphics/EngineDebugDrawables.h"
#include "shared/log/FileLog.h"
#include "shared/log/Log.h"
#include "shared/math/EngineCurves.h"
#include "shared/memory/MemoryTracker.h"
#include "shared/message/MessageProcessor.h"
#include "shared/network/EncryptionKeyList.h"
#include "shared/network/MessageHandlerTimeSyncRequest.h"
#include "shared/network/MessageHandlerTimeSyncResponse.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateForm.h"
#include "shared/object/ObjectTemplateFormList.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/objectAction/EngineObjectActions.h"
#include "shared/objectPrerequisite/EngineObjectPrerequisites.h"
#include "shared/property/EngineProperties.h"
#include "shared/resource/FileResource.h"
#include "shared/resource/ResourceList.h"
#include "shared/resource/ResourceListManager.h"
#include "shared/window/WindowManager.h"
#include "shared/world/DebugTransformObjectNotification.h"

namespace SetupSharedEngineNamespace
{
	bool ms_installed = false;
}

using namespace SetupSharedEngineNamespace;

void SetupSharedEngine::install(Data const & data)
{
	MemoryTracker::ScopedSystem const memorySystem(MemoryTracker::registerSystem("SetupSharedEngine"));

	if (ms_installed)
	{
		FATAL(!data.reinstall, ("SetupSharedEngine::install already installed"));
		remove();
	}
	ms_installed = true;

	Project::install();
	ErrorReporter::setReportFileAndLine(data.reportFileAndLine);
	ConfigFile::install(data.configFile, data.commandLine, data.configurationText);
	DebugFlags::install();
	MemoryTracker::install();

	Os::Data osData;
	osData.screenRotation = data.screenRotation;
	Os::install(osData);
	// The screen's density, when the configuration names one; Os itself reads no configuration.
	Os::setScreenDpi(ConfigFile::getKeyFloat("SharedEngine/Os", "screenDpi", 0.0f));

	FileSystem::install(data.fileSystemOption);
	Log::install();
	FileLog::install();

	ResourceList::install();
	ResourceListManager::install();
	if (data.allowResourceFetch)
		ResourceList::allowFetch();

	WindowManager::install();
	DataTableList::install();

	EngineCurves::install();
	EngineExtents::install();
	EngineDebugDrawables::install();

	// The object systems: appearances first, since objects hold them.
	if (data.installObjectSystems)
	{
		AnimationStateModifierTable::install();
		ClientEffectEventTable::install();
		Appearance::install();
		AppearanceTemplateList::install();
		CompositeAppearanceTemplate::install();
		StateAppearanceTemplate::install();
		Object::install();
		DebugTransformObjectNotification::install();
		// Templates, their forms and the "obt" binding, then the property templates they hold.
		ObjectTemplateList::install();
		ObjectTemplateForm::installEditorLabels();
		ObjectTemplateFormList::install();
		ObjectTemplate::install();
		EngineProperties::install();
		EngineObjectActions::install();
		EngineObjectPrerequisites::install();
	}

	// The network layer's engine side: the servers' key files, the processor that hands
	// received messages to their handlers, then the clock-synchronisation handlers every
	// connection kind falls back on.
	EncryptionKeyList::install();
	MessageProcessor::install(data.messageProcessor ? data.messageProcessor : new DefaultMessageProcessor);
	MessageHandlerTimeSyncRequest::install();
	MessageHandlerTimeSyncResponse::install();
}

void SetupSharedEngine::remove()
{
	WindowManager::removeAllWindows();
	MemoryTracker::remove();
	// Servers and tools hold their cached resources until here; then every part goes, and
	// whatever resource is still alive has leaked.
	ResourceListManager::releaseCachedResources();
	ExitChain::run();
	// Their entries initialise and reset parts that are gone now; a new install adds them again.
	InitializeChain::clear();
	ResetChain::clear();
	FileResource::reportLeaks();
	ms_installed = false;
}

bool SetupSharedEngine::isInstalled()
{
	return ms_installed;
}

void SetupSharedEngine::runInitializeChainAndCall(void (* const function)())
{
	InitializeChain::run();
	if (function)
		function();
}
