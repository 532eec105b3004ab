/*
 * Provides the outputs for log lines and the configuration that applies by default. Both outputs
 * pass the severity through KindOf and drop a line that has no matching kind; the configuration
 * names EngineLogOutput as its output.
 */
#include "sdk/core/logging/BuiltInOutputs.h"

#include "base/types/TypeBuilder.h"
#include "platform/Device.h"

namespace Halvern::FilteredLogger {
namespace {

std::optional<base::LogKind> KindOf(Severity severity) {
    switch (severity) {
    case Severity::Info:
        return base::LogKind::Info;
    case Severity::Warning:
        return base::LogKind::Warning;
    case Severity::Error:
        return base::LogKind::Error;
    default:
        // Severity also has values that are no single level, such as None, and these have no kind.
        return std::nullopt;
    }
}

} // namespace

void CategoryConfig::Describe(base::TypeBuilder<CategoryConfig>& type) {
    type.Field("category", &CategoryConfig::category)
        .Field("logTypeFilter", &CategoryConfig::logTypeFilter)
        .Field("minimumPriority", &CategoryConfig::minimumPriority)
        .Field("readOnlyCategory", &CategoryConfig::readOnlyCategory);
}

void ConsoleOutput::Log(const NullableText& message, std::uint32_t, Severity severity, LogContext) {
    if (KindOf(severity))
        base::PrintLine(stdout, message.value_or(""));
}

void EngineLogOutput::Log(const NullableText& message, std::uint32_t, Severity severity, LogContext context) {
    // The context's path is read on the main thread only; elsewhere the line goes out with an
    // empty path.
    if (const auto kind = KindOf(severity))
        base::WriteLog({*kind, message.value_or("Null"), base::IsMainThread() && context ? context->Path() : ""});
}

std::vector<CategoryConfig> BuiltInOutputConfig::Categories() const {
    // Outside the editor there are no categories, which also makes the loader's
    // AutogenerateCategories false.
    if (platform::Device::Current().runKind != platform::RunKind::Editor)
        return {};
    return {{"Halvern", Severity::None}};
}

const Type* BuiltInOutputConfig::OutputProviderType() const {
    return &base::TypeOf<EngineLogOutput>();
}

} // namespace Halvern::FilteredLogger
