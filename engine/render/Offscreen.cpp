/*
 * Draws the scene into memory without a window, by way of a surfaceless EGL context and a
 * renderbuffer. Each draw first binds the context and sizes the target, then runs the renderer;
 * the captures read the pixels back as a bitmap. Portrait builds a model on a passing object,
 * places the eye so that its points fill the picture, and removes the object again.
 */
#include "engine/render/Offscreen.h"

#include "base/Errors.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Typeface.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Scene.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <QGuiApplication>
#include <QImage>

namespace engine {
namespace {

constexpr float PortraitFieldOfView = 22;
constexpr int PortraitOversampling = 2;

class EglContext {
public:
    EglContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        const EGLint wanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        // If any step fails, context stays EGL_NO_CONTEXT and MakeCurrent throws the one error for
        // them all.
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wanted);
        MakeCurrent();
    }
    EglContext(const EglContext&) = delete;
    ~EglContext() {
        // A context that is still current would not be destroyed until it is released, so it is
        // released first.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    void MakeCurrent() const {
        // No surface is bound, so drawing needs a framebuffer of our own, which Context::Bind
        // sets.
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
            throw base::Error("OpenGL ES 3 is not available without a display; Mesa's EGL driver offers it.");
    }

private:
    EGLDisplay display;
    EGLContext context = EGL_NO_CONTEXT;
};

/// Text needs Qt's fonts, which need an application.
struct FontApplication {
    char words[3][12] = {"offscreen", "-platform", "offscreen"};
    char* arguments[4] = {words[0], words[1], words[2], nullptr};
    int count = 3;
    // QGuiApplication keeps references to the count and the arguments, so they are members,
    // declared before it to outlive it.
    QGuiApplication application{count, arguments};

    FontApplication() { InstallTypefaces(); }
};

QImage ReadPixels(int width, int height) {
    QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
    // Four bytes a pixel make each row a multiple of four, which suits both GL's default packing
    // and QImage's rows.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    // GL's first row is the bottom one, a QImage's the top one.
    return image.mirrored();
}

Bitmap ToBitmap(QImage image) {
    // Divides the opacity back out of the colours. The format has no padding between rows, so the
    // bytes can be taken in one run.
    image.convertTo(QImage::Format_RGBA8888);
    return {image.width(), image.height(), {image.constBits(), image.constBits() + image.sizeInBytes()}};
}

/// Every vertex of the meshes on the object and below it, in the world.
std::vector<Vec3> PointsOf(const SceneObject& object) {
    std::vector<Vec3> points;
    for (const auto& renderer : object.GetAllInChildren<MeshRenderer>()) {
        const auto& joints = renderer->Joints();
        for (const Vertex& vertex : renderer->GetMesh()->Source().detailed.vertices) {
            // A jointed vertex is given in its joint's space, so that object's transform places
            // it. Each renderer needs a mesh here, which BuildOn sets.
            const SceneObject& carrier = joints.empty() ? renderer->Object() : *joints[vertex.joint];
            if (carrier.IsActive())
                points.push_back(carrier.World().Point(vertex.position));
        }
    }
    return points;
}

Viewpoint Framing(const std::vector<Vec3>& points, const PortraitOptions& options) {
    const Quat rotation = Quat::Euler(options.pitch, options.yaw, 0);
    // The slope of the view's upper side, made smaller for the margin: 0.1 leaves 0.8 of the
    // height, a tenth free at the top and at the bottom.
    const float slopeY = std::tan(base::Radians(PortraitFieldOfView / 2)) * (1 - 2 * options.margin);
    const Vec2 slope{slopeY * float(options.width) / float(options.height), slopeY};

    // The sides of the view are pushed in until each touches a point; the eye is where they meet.
    Bounds reach;
    for (const Vec3 point : points) {
        const Vec3 at = rotation.Inverse() * point;
        const Vec3 widening{slope.x * at.z, slope.y * at.z, 0};
        // For a side through the eye, x + slope * z or x - slope * z is the same all along it, so
        // the extremes of these sums tell where each side must lie. Depth is not widened, so z
        // holds the true nearest and furthest.
        reach = {Min(reach.min, at + widening), Max(reach.max, at - widening)};
    }
    const Vec3 span = reach.max - reach.min;
    // The sides are 2 * slope * distance apart. Points at x = -1 and 1 with z = 0 and a slope of
    // 0.2 have a span of 2, which puts the eye at z = -5. The larger of the two distances fits
    // both width and height.
    const Vec3 eye{reach.Center().x, reach.Center().y, -std::max(span.x / slope.x, span.y / slope.y) / 2};
    // The depth range has room to spare: for points from 3 to 6 away it runs from 1.5 to 12.
    return {rotation * eye, rotation, PortraitFieldOfView, (reach.min.z - eye.z) / 2, (reach.max.z - eye.z) * 2, true};
}

} // namespace

struct Offscreen::Context {
    ~Context() {
        // The members are destroyed after this body, in reverse order: the renderer and the GL
        // objects need the context current, and egl goes after them. MakeCurrent can throw, which
        // must not leave a destructor.
        base::CallAndLog([this] { egl.MakeCurrent(); });
    }

    void Bind(int wantedWidth, int wantedHeight) {
        egl.MakeCurrent();
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        // The storage is made again only when the size changes. The first call finds 0 by 0 and so
        // makes it.
        if (std::exchange(size, {wantedWidth, wantedHeight}) == std::pair(wantedWidth, wantedHeight))
            return;
        glBindRenderbuffer(GL_RENDERBUFFER, pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, wantedWidth, wantedHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    }

    // Qt allows one application in a process, so one that exists already is used.
    std::unique_ptr<FontApplication> fonts =
        QCoreApplication::instance() ? nullptr : std::make_unique<FontApplication>();
    EglContext egl;
    gl::Renderbuffer pixels;
    gl::Framebuffer target;
    std::pair<int, int> size;
    WorldRenderer renderer;
};

Offscreen::Offscreen() : context(std::make_unique<Context>()) {}

// Defined here, where Context is complete, as unique_ptr needs that to delete it.
Offscreen::~Offscreen() = default;

void Offscreen::Draw(int width, int height, const Viewpoint& viewpoint) {
    context->Bind(width, height);
    context->renderer.Draw(width, height, viewpoint);
    // Waits until the drawing is done, so the time Draw takes includes it.
    glFinish();
}

Bitmap Offscreen::Capture(int width, int height) {
    context->Bind(width, height);
    context->renderer.Draw(width, height);
    return ToBitmap(ReadPixels(width, height));
}

Bitmap Offscreen::Capture(int width, int height, const Viewpoint& viewpoint) {
    Draw(width, height, viewpoint);
    return ToBitmap(ReadPixels(width, height));
}

Bitmap Offscreen::Portrait(const ModelFile& file, const PortraitOptions& options) {
    const auto model = std::make_shared<Model>(file);
    const Ref<SceneObject> sitter = SceneObject::Create("Sitter");
    // A shared_ptr runs its deleter even for a null pointer, so the sitter is removed on each way
    // out, by return or by exception.
    const std::shared_ptr<void> dismiss(nullptr, [&](void*) {
        sitter->Destroy();
        Scene::DestroyPending();
    });
    model->BuildOn(*sitter);
    const std::vector<Vec3> points = PointsOf(*sitter);
    if (points.empty())
        return Bitmap::Filled(options.width, options.height, Color::Clear);

    const int width = options.width * PortraitOversampling, height = options.height * PortraitOversampling;
    // Framing uses only the ratio of width to height, so the unscaled options serve the larger
    // picture as well.
    Draw(width, height, Framing(points, options));
    // A portrait of 256 by 256 is drawn at 512 by 512 and smoothed down. Scaling comes before
    // ToBitmap, while the colours are still multiplied by opacity, so clear pixels do not tinge
    // the edges.
    return ToBitmap(ReadPixels(width, height)
                        .scaled(options.width, options.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

const RenderStats& Offscreen::LastStats() const {
    return context->renderer.LastStats();
}

} // namespace engine
