#pragma once

namespace Platform {

// Whether a query reports trigger volumes: Collide reports them like solid colliders, Ignore passes through them.
enum class QueryTriggerInteraction { Collide, Ignore };

}  // namespace Platform
