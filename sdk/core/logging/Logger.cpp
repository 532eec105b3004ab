/*
 * Filters each logged line against a list of output configurations and passes it to those that
 * accept it. A published list is never edited: the main thread copies it, changes the copy and
 * swaps the pointer in Publish, while logging threads walk the snapshot they loaded. Loaders
 * supply configurations at construction and again through their change event, and the severity
 * filter and sorted category rules are copied into the list when a configuration is added. The
 * first built-in configuration is also kept aside, so that it can give way to one that disables it
 * and return later.
 */
#include "sdk/core/logging/Logger.h"

#include "base/text/Text.h"
#include "base/types/TypeName.h"
#include "sdk/core/logging/BuiltInOutputs.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/types/ReflectionUtility.h"

namespace Halvern::FilteredLogger {
namespace {

/// "void Halvern::Ads::Unit<T>::Show(int) [with T = int]" gives "Halvern.Ads.Unit.Show".
std::string CallerName(std::string_view signature) {
    std::string name;
    int depth = 0;
    for (const char c : base::ReplaceAll(signature, "{anonymous}::", "")) {
        if (depth == 0 && c == '(')
            break;
        // Template arguments are dropped whole, along with their spaces, so "std::map<int, Foo>
        // Halvern::A::B()" gives "Halvern.A.B": the space after the closing bracket clears the
        // return type.
        if (c == '<' || c == '>')
            depth += c == '<' ? 1 : -1;
        else if (depth == 0 && c == ' ')
            name.clear();
        else if (depth == 0)
            name += c;
    }
    return base::ReplaceAll(name, "::", ".");
}

// The match must end at a dot or at the end of the caller: "Halvern.Ads" covers
// "Halvern.Ads.Unit.Show" but not "Halvern.AdsExtra.Show".
bool IsWithin(std::string_view caller, std::string_view category) {
    return caller.starts_with(category) && (caller.size() == category.size() || caller[category.size()] == '.');
}

std::vector<CategoryConfig> SortedCategories(const ILoggerOutputConfig& config) {
    std::vector<CategoryConfig> all = config.Categories();
    // More dots come first, so "Halvern.Ads.Unit" (2) precedes "Halvern.Ads" (1). The sort must be
    // stable: it keeps equal names in configuration order, and the loop below keeps the first of
    // them.
    std::ranges::stable_sort(all, std::greater(), [](auto& rule) { return std::ranges::count(rule.category, '.'); });

    std::vector<CategoryConfig> distinct;
    std::string duplicates;
    for (const CategoryConfig& rule : all) {
        const auto copies = std::ranges::count(all, rule.category, &CategoryConfig::category);
        if (std::ranges::count(distinct, rule.category, &CategoryConfig::category) > 0)
            continue;
        distinct.push_back(rule);
        if (copies > 1)
            duplicates += rule.category + "\n";
    }
    if (!duplicates.empty()) {
        Log::WarningFormat("Output config '{0}' contains duplicate categories:\n{1}First found category will be used "
                           "and duplicates will be removed. Remove duplicates from config to get rid of this warning.",
                           ReflectionUtility::NameOf(typeid(config)), duplicates);
    }
    return distinct;
}

} // namespace

Logger::Logger() : loaders(ReflectionUtility::CreateAll<ILoggerOutputConfigLoader>()) {
    for (const auto& loader : loaders) {
        loader->LoggerOutputConfigChangedFrom += {this, &Logger::OnConfigChanged};
        base::CallAndLog([&] { AddConfig(loader->Load()); });
    }
    // Asked after loading, because a loader may not know its answer until it holds its
    // configuration.
    AskLoadersAboutCategories();
    if (loaders.empty()) {
        AddConfig(std::make_shared<BuiltInOutputConfig>());
        autogenerateCategories = true;
    }
}

void Logger::Log(const LogMessage& message, std::uint32_t priority, Severity severity, LogContext context) const {
    // The snapshot keeps the list and its outputs alive for this call, even if the main thread
    // publishes another one meanwhile.
    const auto snapshot = std::atomic_load(&outputs);
    std::string caller;
    for (const OutputConfiguration& each : *snapshot) {
        if (Accepts(each, priority, severity, message.place, caller))
            each.output->Log(message.Text(), priority, severity, context);
    }
}

bool Logger::CanDisplayLog(const ILoggerOutputConfig* config, std::uint32_t priority, Severity severity,
                           LogMessage::Place place) const {
    const auto snapshot = std::atomic_load(&outputs);
    const auto found = std::ranges::find_if(*snapshot, [&](const OutputConfiguration& each) {
        // Without a configuration, the default output is the first one that disables the built-in
        // output; failing that, the remembered built-in one is asked below.
        return config ? each.config.get() == config : each.disablesBuiltIn;
    });
    std::string caller;
    if (found != snapshot->end())
        return Accepts(*found, priority, severity, place, caller);
    return config || !builtIn || Accepts(*builtIn, priority, severity, place, caller);
}

bool Logger::Accepts(const OutputConfiguration& output, std::uint32_t priority, Severity severity,
                     LogMessage::Place place, std::string& caller) const {
    if (!Passes(severity, output.typeFilter))
        return false;
    if (output.sortedCategories.empty() || !autogenerateCategories)
        return true;
    // The name is worked out only once a rule has to be compared, and the caller's string then
    // carries it to the next output.
    if (caller.empty())
        caller = CallerName(place.function_name());
    // The first match is the most specific rule and decides alone. If "Halvern.Ads" lets only
    // errors through and "Halvern" everything, a warning from Halvern.Ads.Unit.Show is rejected.
    for (const CategoryConfig& rule : output.sortedCategories) {
        if (IsWithin(caller, rule.category))
            return Passes(severity, rule.logTypeFilter) && priority >= rule.minimumPriority;
    }
    return true;
}

void Logger::AddConfig(const OutputConfigPtr& config) {
    if (!config)
        return;
    if (std::ranges::count(*outputs, config, &OutputConfiguration::config) > 0)
        return Halvern::Log::Warning("You are trying to load already loaded config.");

    const Type* type = config->OutputProviderType();
    const OutputConfiguration added{
        config, OutputFor(type), type, config->TypeFilter(), config->DisableBuiltInOutput(), SortedCategories(*config)};
    // Remembered even if the list drops it just below, since RemoveConfig restores the built-in
    // output from this copy.
    if (!builtIn && dynamic_cast<BuiltInOutputConfig*>(config.get()))
        builtIn = added;

    Outputs list = *outputs;
    list.push_back(added);
    if (builtIn && std::ranges::any_of(list, &OutputConfiguration::disablesBuiltIn))
        std::erase_if(list, [&](const OutputConfiguration& each) { return each.config == builtIn->config; });
    Publish(std::move(list));
}

void Logger::RemoveConfig(const OutputConfigPtr& config) {
    Outputs list = *outputs;
    const auto found = std::ranges::find(list, config, &OutputConfiguration::config);
    if (found == list.end())
        return;
    const bool disabledBuiltIn = found->disablesBuiltIn;
    list.erase(found);
    // The built-in output returns only when the last configuration that disabled it has gone.
    if (builtIn && disabledBuiltIn && std::ranges::none_of(list, &OutputConfiguration::disablesBuiltIn))
        list.push_back(*builtIn);
    Publish(std::move(list));
}

std::shared_ptr<ILoggerOutput> Logger::OutputFor(const Type* type) const {
    if (const auto same = std::ranges::find(*outputs, type, &OutputConfiguration::outputType); same != outputs->end())
        return same->output;
    // A patch may name any class, and a wrong name must not silence the log.
    if (!type || !type->Is(base::TypeOf<ILoggerOutput>()) || !type->create)
        return std::make_shared<EngineLogOutput>();
    return ReflectionUtility::CreateInstance(type).As<ILoggerOutput>();
}

void Logger::Publish(Outputs list) {
    std::atomic_store(&outputs, std::make_shared<const Outputs>(std::move(list)));
}

void Logger::OnConfigChanged(OutputConfigPtr current, OutputConfigPtr previous) {
    // Removal comes first because both pointers may be the same node: AddConfig would refuse one
    // that is still listed, and its changed filter would not be copied. A null pointer on either
    // side has no effect.
    RemoveConfig(previous);
    AddConfig(current);
    AskLoadersAboutCategories();
}

void Logger::AskLoadersAboutCategories() {
    autogenerateCategories = std::ranges::any_of(loaders, &ILoggerOutputConfigLoader::AutogenerateCategories);
}

} // namespace Halvern::FilteredLogger
